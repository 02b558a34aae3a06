// Feeds arbitrary bytes to the reader of stored cache entries and, as a body, through the writer.
// Reading never fails, freshness is decided for any time stamp, and an entry the application
// could have written, or a body it received, reads back as itself.
#include "core/network/json_cache.h"

#include "fuzz_property.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

using namespace std::chrono_literals;

const QDateTime nows[] = {
    QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
    QDateTime(QDate(2025, 7, 5), QTime(12, 0), Qt::UTC),
    QDateTime(QDate(9999, 12, 31), QTime(23, 59), Qt::UTC),
};
const std::chrono::milliseconds timesToLive[] = {0ms, 10min, std::chrono::milliseconds::max()};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const std::optional<CacheEntry> entry = JsonCache::parseEntry(text)) {
        for (const QDateTime &now : nows) {
            for (const std::chrono::milliseconds ttl : timesToLive)
                entry->isFresh(ttl, now);
        }
        // Bodies come from the network as UTF-8, so a body the application writes never holds
        // a lone surrogate; only a hand-edited store does (it reads back as U+FFFD then).
        const bool writable = QString::fromUtf8(entry->body.toUtf8()) == entry->body;
        if (entry->savedAt.isValid() && writable) {
            const std::optional<CacheEntry> again =
                JsonCache::parseEntry(JsonCache::entryText(entry->savedAt.toMSecsSinceEpoch(), entry->body));
            fuzzRequire(again && again->savedAt == entry->savedAt && again->body == entry->body,
                        "an entry written back reads as itself");
        }
    }

    const std::optional<CacheEntry> stored = JsonCache::parseEntry(JsonCache::entryText(1751716800123, text));
    fuzzRequire(stored && stored->body == text, "any body is stored as received");
    return 0;
}
