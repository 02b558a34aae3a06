// Filtering and ordering 1,000 pads as the pads tab does on every keystroke, for a one-letter
// and a five-letter query, against ordering them with no query (the reference).
#include "features/subscriptions/providers/subscription_search.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr int padCount = 1000;

// 1,000 pads made from the hand-made pad list, each with its own id, name and count; a few
// followed so that both groups are sorted.
const QList<Pad> &thousandPads()
{
    static const QList<Pad> pads = [] {
        QFile in(QStringLiteral(LUMAVERE_FIXTURES_DIR "/handmade/ll2_pads_active.json"));
        if (!in.open(QIODevice::ReadOnly))
            qFatal("missing pads fixture");
        const QJsonArray source = QJsonDocument::fromJson(in.readAll()).object().value(u"results").toArray();
        QList<Pad> result;
        result.reserve(padCount);
        for (int i = 0; i < padCount; ++i) {
            QJsonObject json = source.at(i % source.size()).toObject();
            json.insert(u"id", i + 1);
            json.insert(u"name", QStringLiteral("%1 №%2").arg(json.value(u"name").toString()).arg(i));
            json.insert(u"total_launch_count", (i * 7919) % 500);
            result.append(Pad::fromJson(json));
        }
        return result;
    }();
    return pads;
}

const SubscriptionsState &someFollowed()
{
    static const SubscriptionsState state = [] {
        SubscriptionsState value;
        for (qint64 id = 1; id <= padCount; id += 97)
            value.padIds.append(id);
        return value;
    }();
    return state;
}

void filterAndSort(benchmark::State &state, const QString &query)
{
    const QList<Pad> &pads = thousandPads();
    qsizetype shown = 0;
    for (auto _ : state) {
        const QList<Pad> result = SubscriptionSearch::pads(pads, someFollowed(), query);
        shown = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["shown"] = double(shown);
}

void noQuery(benchmark::State &state) { filterAndSort(state, QString()); }
void oneLetter(benchmark::State &state) { filterAndSort(state, QStringLiteral("a")); }
void fiveLetters(benchmark::State &state) { filterAndSort(state, QStringLiteral(" COMPL")); }
void fiveCyrillicLetters(benchmark::State &state) { filterAndSort(state, QStringLiteral("ВОСТО")); }

} // namespace

BENCHMARK(noQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(oneLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(fiveLetters)->Unit(benchmark::kMicrosecond);
BENCHMARK(fiveCyrillicLetters)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
