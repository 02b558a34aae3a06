// Feeds arbitrary bytes to the stored form of the subscriptions. Reading never fails, and
// whatever it keeps survives any number of saves and loads unchanged.
#include "features/subscriptions/data/subscriptions_state.h"

#include "fuzz_property.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const SubscriptionsState loaded = SubscriptionsState::decode(text);
    loaded.sortedLaunches();
    loaded.total();

    const QString saved = loaded.encode();
    const SubscriptionsState reloaded = SubscriptionsState::decode(saved);
    fuzzRequire(reloaded == loaded, "a loaded value reads back equal after a save");
    fuzzRequire(reloaded.encode() == saved, "a second save writes the same text");
    return 0;
}
