// Reading a 30-launch list page into records, against decoding the same bytes alone.
#include "ratio_reporter.h"

#include "features/launches/data/launch.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int pageSize = 30;

// A missing file ends the process through qFatal, while a body without a "results" array yields an
// empty array, because Qt's JSON conversions fall back to empty values.
QJsonArray resultsOf(const char *file)
{
    QFile in(QStringLiteral(LUMAVERE_FIXTURES_DIR "/ll2/") + QLatin1String(file));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", file);
    return QJsonDocument::fromJson(in.readAll()).object().value(QLatin1String("results")).toArray();
}

// A page of 30 list entries taken in turn from the recorded list responses.
const QByteArray &listPage()
{
    // Built on the first call and shared afterwards. Both benchmarks fetch it ahead of their timed
    // loop, so assembling the page is not measured and both decode identical bytes.
    static const QByteArray bytes = [] {
        QJsonArray entries = resultsOf("upcoming_normal_page1.json");
        for (const QJsonValue &entry : resultsOf("launches_list_normal_oldest_page1.json"))
            entries.append(entry);
        QJsonArray results;
        // The modulus wraps when fewer than 30 entries were recorded: with 20 of them, i = 20
        // takes entry 0 again. It needs at least one entry.
        for (int i = 0; i < pageSize; ++i)
            results.append(entries.at(i % entries.size()));
        const QJsonObject page{{"count", 90}, {"next", QJsonValue::Null}, {"results", results}};
        return QJsonDocument(page).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

void decodeOnly(benchmark::State &state)
{
    const QByteArray &bytes = listPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void decodeAndReadLaunches(benchmark::State &state)
{
    const QByteArray &bytes = listPage();
    for (auto _ : state) {
        // Decoding is repeated here so that this benchmark differs from decodeOnly just by
        // building, and then destroying, the list of records.
        const QJsonArray results = QJsonDocument::fromJson(bytes).object().value(QLatin1String("results")).toArray();
        QList<Launch> launches;
        launches.reserve(results.size());
        for (const QJsonValue &entry : results)
            launches.append(Launch::fromJson(entry.toObject()));
        benchmark::DoNotOptimize(launches);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

BENCHMARK(decodeOnly);
BENCHMARK(decodeAndReadLaunches);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names looked up must match the registered function names. A ratio of 1.50 would mean
    // that reading the records adds half the decoding time again.
    const double reference = reporter.cpuTime("decodeOnly");
    if (reference > 0) {
        std::printf("ratio: decoding + Launch.fromJson of a %d-launch page / decoding alone = %.2f\n", pageSize,
                    reporter.cpuTime("decodeAndReadLaunches") / reference);
    }
    benchmark::Shutdown();
    return 0;
}
