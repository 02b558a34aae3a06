/*
 * Checks which notices launchChangeNotices() makes when a subscribed launch is compared with a
 * fresh record of it. The comparison takes the remembered start time, the last known status, which
 * may be missing, the new record and the current time. The first test compares only the titles,
 * over rows of time shifts and status changes; the second fixes the launch id and the full body
 * texts.
 */
#include "features/subscriptions/data/launch_change_notices.h"

#include <QJsonObject>
#include <QTest>

namespace {
// Taken once for the whole run, so the start times and the calls under test share one idea of the
// present.
const QDateTime _now = QDateTime::currentDateTimeUtc();
// Whole seconds, as the service gives them.
const QDateTime _net = QDateTime::fromSecsSinceEpoch(_now.addDays(2).toSecsSinceEpoch(), Qt::UTC);

// Goes through Launch::fromJson(), so status words are interpreted as in service data. The name
// carries a bar, tags and an ampersand to show that the bodies pass them on unchanged.
Launch _record(const QDateTime &net, const QString &status)
{
    return Launch::fromJson(QJsonObject{
        {QStringLiteral("id"), QStringLiteral("l-1")},
        {QStringLiteral("name"), QStringLiteral("Falcon 9 | <b>Starlink</b> & co")},
        {QStringLiteral("net"), net.toString(Qt::ISODate)},
        {QStringLiteral("status"), QJsonObject{{QStringLiteral("abbrev"), status}}},
    });
}
} // namespace

class TestLaunchChangeNotices : public QObject
{
    Q_OBJECT

private slots:
    void noticesTellEachChangeOnce_data()
    {
        QTest::addColumn<qint64>("movedBySeconds");
        QTest::addColumn<QString>("statusBefore"); // empty: not known
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("nothing changed") << qint64(0) << "Go" << "Go" << QStringList();
        // The limit is a full minute: 59 seconds gives no notice, 60 gives one. The direction does
        // not matter, as the row moved two hours earlier shows.
        QTest::newRow("moved under a minute") << qint64(59) << "Go" << "Go" << QStringList();
        QTest::newRow("moved a minute") << qint64(60) << "Go" << "Go" << QStringList{"Старт перенесён"};
        QTest::newRow("moved earlier") << qint64(-7200) << "Go" << "Go" << QStringList{"Старт перенесён"};
        QTest::newRow("put on hold") << qint64(0) << "Go" << "Hold" << QStringList{"Старт отложен"};
        QTest::newRow("back to be determined") << qint64(0) << "Go" << "TBD" << QStringList{"Старт отложен"};
        QTest::newRow("still on hold") << qint64(0) << "Hold" << "Hold" << QStringList();
        // With no earlier status there is nothing to compare, so a hold is not reported as a
        // change.
        QTest::newRow("hold after an unknown status") << qint64(0) << "" << "Hold" << QStringList();
        // Two changes give two notices, the move first; the list comparison checks the order as
        // well.
        QTest::newRow("moved and held") << qint64(86400) << "Go" << "Hold"
                                        << QStringList{"Старт перенесён", "Старт отложен"};
        // The start moved by an hour here too, but once a launch is in flight or has flown the
        // move is no longer told.
        QTest::newRow("flown") << qint64(3600) << "Go" << "Success" << QStringList();
        QTest::newRow("in flight") << qint64(3600) << "Go" << "In Flight" << QStringList();
        // The old start is two days ahead, so three days back puts the new one about a day before
        // _now, and no notice is given.
        QTest::newRow("moved into the past") << qint64(-3 * 86400) << "Go" << "Go" << QStringList();
    }

    void noticesTellEachChangeOnce()
    {
        QFETCH(qint64, movedBySeconds);
        QFETCH(QString, statusBefore);
        QFETCH(QString, status);
        QFETCH(QStringList, titles);
        const SubscribedLaunch before{QStringLiteral("l-1"), QStringLiteral("old"), _net, {}, {}};
        // An empty cell becomes nullopt; other words are parsed from JSON just as the record's
        // status is, so both sides use the same kinds.
        const std::optional<LaunchStatusKind> known =
            statusBefore.isEmpty() ? std::nullopt : std::optional(Launch::fromJson(QJsonObject{{"status", QJsonObject{{"abbrev", statusBefore}}}}).status().kind());
        QStringList got;
        for (const LaunchChangeNotice &notice : launchChangeNotices(before, known, _record(_net.addSecs(movedBySeconds), status), _now, true))
            got << notice.title;
        QCOMPARE(got, titles);
    }

    void bodiesNameTheLaunchTheNewTimeAndTheStatus()
    {
        // The remembered name is "old", yet the bodies expect the Falcon 9 name, so the text has
        // to come from the new record.
        const SubscribedLaunch before{QStringLiteral("l-1"), QStringLiteral("old"), _net, {}, {}};
        // A fixed date lets the body be spelled out in full. It has to lie after _now, because a
        // start moved into the past gives no notice.
        const QDateTime moved(QDate(2031, 3, 5), QTime(8, 0), Qt::UTC);
        const QList<LaunchChangeNotice> notices =
            launchChangeNotices(before, LaunchStatusKind::Go, _record(moved, QStringLiteral("Hold")), _now, true);
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices[0].launchId, QStringLiteral("l-1"));
        QCOMPARE(notices[0].body, QStringLiteral("Falcon 9 | <b>Starlink</b> & co — теперь 5 мар 2031 • 08:00 (UTC)"));
        QCOMPARE(notices[1].body, QStringLiteral("Falcon 9 | <b>Starlink</b> & co: Задержка"));
    }
};

QTEST_GUILESS_MAIN(TestLaunchChangeNotices)
#include "tst_launch_change_notices.moc"
