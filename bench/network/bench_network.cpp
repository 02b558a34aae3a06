// getJson answered from a fresh cache entry of a 30-launch page, and a cache write of that
// page, each with 10 and with 1,000 other entries in the preferences store. The cost must
// not grow with the number of entries. Reference: QJsonDocument::fromJson of the same body; the
// hits are printed as ratios to it.
#include "ratio_reporter.h"

#include "core/network/api_client.h"
#include "core/network/http_client.h"
#include "core/network/json_cache.h"
#include "core/storage/prefs_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

const QString address = QStringLiteral("https://ll.example/2.3.0/launches/upcoming/");
const QueryParams query{{"limit", 30}, {"mode", "normal"}, {"hide_recent_previous", "true"}};

// The recorded 10-launch page with its launches repeated to make 30.
const QString &thirtyLaunchPage()
{
    static const QString body = [] {
        QFile file(LUMAVERE_FIXTURES_DIR "/ll2/upcoming_normal_page1.json");
        file.open(QIODevice::ReadOnly);
        QJsonObject page = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonArray ten = page.value("results").toArray();
        QJsonArray thirty;
        for (int i = 0; i < 3; ++i)
            for (const QJsonValue &launch : ten)
                thirty.append(launch);
        page.insert("results", thirty);
        return QString::fromUtf8(QJsonDocument(page).toJson(QJsonDocument::Compact));
    }();
    return body;
}

struct Store
{
    QTemporaryDir dir;
    std::unique_ptr<PrefsStore> prefs;
    std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
    std::unique_ptr<JsonCache> cache;
    std::unique_ptr<ApiClient> api;

    explicit Store(int otherEntries)
    {
        QString error;
        prefs = PrefsStore::open(dir.filePath("prefs.sqlite3"), &error);
        cache = std::make_unique<JsonCache>(prefs.get());
        api = std::make_unique<ApiClient>(http.get(), cache.get());
        const QString filler = QString(2000, QLatin1Char('x'));
        for (int i = 0; i < otherEntries; ++i)
            cache->write(address + QStringLiteral("?page=%1").arg(i), filler);
        prefs->flush();
    }
};

void BM_ParseReference(benchmark::State &state)
{
    const QByteArray bytes = thirtyLaunchPage().toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}

void BM_GetJsonFreshHit(benchmark::State &state)
{
    Store store(int(state.range(0)));
    store.cache->write(ApiClient::requestAddress(address, query), thirtyLaunchPage());
    store.prefs->flush();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.api->getJson(address, query, 10min).result());
}

void BM_CacheWrite(benchmark::State &state)
{
    Store store(int(state.range(0)));
    const QString key = ApiClient::requestAddress(address, query);
    for (auto _ : state)
        store.cache->write(key, thirtyLaunchPage()).waitForFinished();
}

} // namespace

BENCHMARK(BM_ParseReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetJsonFreshHit)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CacheWrite)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // the SQL driver plugin is found through it
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Wall time: the hit may finish its work on the cache's own thread.
    const double reference = reporter.realTime("BM_ParseReference");
    if (reference > 0) {
        std::printf("ratio: a fresh cache hit / parsing the body once = %.2fx with 10 other entries, %.2fx with 1,000 "
                    "(goal 2.00x)\n",
                    reporter.realTime("BM_GetJsonFreshHit/10") / reference,
                    reporter.realTime("BM_GetJsonFreshHit/1000") / reference);
    }
    benchmark::Shutdown();
}
