#include "features/launches/presentation/launch_timeline_rows.h"
#include "features/launches/presentation/link_chip_text.h"

#include "fixture_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

Q_DECLARE_METATYPE(TimelineNote)

namespace {

// A launch with the given window around NET 2026-01-20 12:00 UTC and the given service timeline
// (relative times, each an event "Liftoff" when zero and "Max-Q" otherwise).
Launch launchWith(const QString &windowStart, const QString &windowEnd, const QStringList &relativeTimes = {})
{
    QJsonArray timeline;
    for (const QString &time : relativeTimes) {
        const bool zero = time == QLatin1String("PT0S");
        timeline.append(QJsonObject{{"relative_time", time},
                                    {"type", QJsonObject{{"abbrev", zero ? "Liftoff" : "Max-Q"}}}});
    }
    return Launch::fromJson(QJsonObject{{"net", "2026-01-20T12:00:00Z"},
                                        {"window_start", windowStart},
                                        {"window_end", windowEnd},
                                        {"timeline", timeline}});
}

QStringList tLabels(const QList<TimelineEntry> &rows)
{
    QStringList result;
    for (const TimelineEntry &row : rows)
        result << row.event.tLabel();
    return result;
}

QStringList labels(const QList<TimelineEntry> &rows)
{
    QStringList result;
    for (const TimelineEntry &row : rows)
        result << row.event.label();
    return result;
}

QList<int> liftoffRows(const QList<TimelineEntry> &rows)
{
    QList<int> result;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).isLiftoff)
            result << i;
    }
    return result;
}

} // namespace

class TestDetailViewRules : public QObject
{
    Q_OBJECT

private slots:
    void linkChipText_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");

        QTest::newRow("host without www") << "https://www.spacex.com/launches/sl-6-99" << "" << "spacex.com";
        QTest::newRow("other host as it is") << "https://en.wikipedia.org/wiki/SpaceX" << "" << "en.wikipedia.org";
        QTest::newRow("www inside the host") << "https://launches.www.example.org/x" << "" << "launches.example.org";
        QTest::newRow("www without its dot stays") << "http://wwwide.example.org" << "" << "wwwide.example.org";
        QTest::newRow("label wins") << "https://www.nasa.gov/" << "Сайт" << "Сайт";
        QTest::newRow("unparsable: the text itself") << "http://[::1" << "" << "http://[::1";
        QTest::newRow("words: the text itself") << "см. сайт агентства" << "" << "см. сайт агентства";
        QTest::newRow("relative path: nothing") << "/wiki/SpaceX" << "" << "";
    }

    void linkChipText()
    {
        QFETCH(QString, url);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QCOMPARE(::linkChipText(url, label), text);
    }

    void timelineRows_data()
    {
        QTest::addColumn<QList<TimelineEvent>>("events");
        QTest::addColumn<bool>("synthetic");
        QTest::addColumn<QStringList>("tLabels");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("liftoff");
        QTest::addColumn<TimelineNote>("note");

        const QString maxQ = QStringLiteral("Максимальное аэродинамическое давление (Max-Q)");
        const auto add = [](const char *name, const Launch &launch, const QStringList &tLabels,
                            const QStringList &labels, const QList<int> &liftoff, TimelineNote note) {
            QTest::newRow(name) << launch.effectiveTimeline() << launch.timelineIsSynthetic() << tLabels << labels
                                << liftoff << note;
        };
        add("synthetic: window from -30 min to +2 h", launchWith("2026-01-20T11:30:00Z", "2026-01-20T14:00:00Z"),
            {"T-00:30:00", "T-00:10:00", "T+00:00:00", "T+02:00:00"},
            {"Открытие пускового окна", "Финальная проверка систем", "Старт", "Закрытие пускового окна"}, {2},
            TimelineNote::Synthetic);
        // The made-up order is kept even where it is not a time order.
        add("synthetic: window opens 5 min before", launchWith("2026-01-20T11:55:00Z", "2026-01-20T12:00:00Z"),
            {"T-00:05:00", "T-00:10:00", "T+00:00:00"},
            {"Открытие пускового окна", "Финальная проверка систем", "Старт"}, {2}, TimelineNote::Synthetic);
        add("service: hours beyond a day, seconds after lift-off", launchWith("", "", {"-P1DT2H", "PT0S", "PT9M30S"}),
            {"T-26:00:00", "T+00:00:00", "T+00:09:30"}, {maxQ, "Старт", maxQ}, {1}, TimelineNote::Service);
        add("service: every zero offset is lift-off", launchWith("", "", {"-PT1M", "PT0S", "PT0S"}),
            {"T-00:01:00", "T+00:00:00", "T+00:00:00"}, {maxQ, "Старт", "Старт"}, {1, 2}, TimelineNote::Service);
        add("service: one event", launchWith("", "", {"PT1M"}), {"T+00:01:00"}, {maxQ}, {}, TimelineNote::Service);
        QTest::newRow("service: empty") << QList<TimelineEvent>{} << false << QStringList{} << QStringList{}
                                        << QList<int>{} << TimelineNote::None;
    }

    void timelineRows()
    {
        QFETCH(QList<TimelineEvent>, events);
        QFETCH(bool, synthetic);
        QFETCH(QStringList, tLabels);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, liftoff);
        QFETCH(TimelineNote, note);

        const QList<TimelineEntry> rows = LaunchTimelineRows::rows(events);
        QCOMPARE(::tLabels(rows), tLabels);
        QCOMPARE(::labels(rows), labels);
        QCOMPARE(liftoffRows(rows), liftoff);
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).isFirst, i == 0);
            QCOMPARE(rows.at(i).isLast, i == rows.size() - 1);
            QCOMPARE(rows.at(i).enterDelay, i * 70);
        }
        QCOMPARE(LaunchTimelineRows::note(events.size(), synthetic), note);
    }

    void serviceTimelineOfTheStarlinkLaunch()
    {
        const Launch launch = Launch::fromJson(fixtureObject(QStringLiteral("ll2/launch_detailed_falcon9_starlink_6-99.json")));
        QVERIFY(!launch.timelineIsSynthetic());
        const QList<TimelineEntry> rows = LaunchTimelineRows::rows(launch.effectiveTimeline());
        QCOMPARE(rows.size(), 13);
        QCOMPARE(rows.first().event.tLabel(), QStringLiteral("T+00:01:12"));
        QCOMPARE(rows.last().event.tLabel(), QStringLiteral("T+01:04:56"));
        // Its events start after lift-off: no row is highlighted.
        QVERIFY(liftoffRows(rows).isEmpty());
    }

    void syntheticNoteEntersJustAfterTheLastRow()
    {
        QCOMPARE(LaunchTimelineRows::noteEnterDelay(4), 280);
        QCOMPARE(LaunchTimelineRows::noteEnterDelay(2), 140);
    }
};

QTEST_GUILESS_MAIN(TestDetailViewRules)
#include "tst_detail_view_rules.moc"
