#include "features/subscriptions/data/refresh_cadence.h"

#include <QTest>

namespace {
const QDateTime _now(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC);

SubscribedLaunch _launch(const QString &id, qint64 hoursFromNow)
{
    return SubscribedLaunch{id, QStringLiteral("Launch %1").arg(id), _now.addSecs(hoursFromNow * 3600), {}, {}};
}
} // namespace

class TestRefreshCadence : public QObject
{
    Q_OBJECT

private slots:
    void cadenceFollowsTheNextLaunchAhead_data()
    {
        QTest::addColumn<QList<SubscribedLaunch>>("launches");
        QTest::addColumn<int>("everyHours"); // 0: no checks at all
        QTest::addColumn<QDateTime>("alsoAt");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("nothing followed") << QList<SubscribedLaunch>{} << 0 << QDateTime() << QStringList();
        QTest::newRow("only flown") << QList<SubscribedLaunch>{_launch("a", -1), _launch("b", -30)} << 0 << QDateTime()
                                    << QStringList();
        QTest::newRow("within a day") << QList<SubscribedLaunch>{_launch("a", -1), _launch("b", 23), _launch("c", 100)} << 1
                                      << QDateTime() << QStringList{"b", "c"};
        QTest::newRow("exactly a day") << QList<SubscribedLaunch>{_launch("a", 24)} << 1 << QDateTime() << QStringList{"a"};
        QTest::newRow("further") << QList<SubscribedLaunch>{_launch("a", 100), _launch("b", 25)} << 6 << _now.addSecs(3600)
                                 << QStringList{"a", "b"};
    }

    void cadenceFollowsTheNextLaunchAhead()
    {
        QFETCH(QList<SubscribedLaunch>, launches);
        QFETCH(int, everyHours);
        QFETCH(QDateTime, alsoAt);
        QFETCH(QStringList, ids);
        const RefreshSchedule schedule = RefreshCadence::schedule(launches, _now);
        QCOMPARE(schedule.active, everyHours != 0);
        QCOMPARE(schedule.everyHours, everyHours);
        QCOMPARE(schedule.alsoAt, alsoAt);
        QCOMPARE(RefreshCadence::interval(launches, _now).value_or(std::chrono::hours(0)).count(), everyHours);
        QCOMPARE(RefreshCadence::idsAhead(launches, _now), ids);
    }

    void oneRequestPerInterval_data()
    {
        QTest::addColumn<qint64>("launchInHours");
        QTest::addColumn<int>("lastAnswerMinutesAgo"); // -1: never asked
        QTest::addColumn<bool>("mayAsk");
        QTest::newRow("never asked") << qint64(5) << -1 << true;
        QTest::newRow("near, asked 30 min ago") << qint64(5) << 30 << false;
        QTest::newRow("near, timer a little early") << qint64(5) << 59 << true;
        QTest::newRow("near, asked 57 min ago") << qint64(5) << 57 << false;
        QTest::newRow("far, asked 2 h ago") << qint64(50) << 120 << false;
        QTest::newRow("far, asked 6 h ago") << qint64(50) << 360 << true;
        QTest::newRow("nothing ahead") << qint64(-2) << -1 << false;
        QTest::newRow("answer stamped in the future") << qint64(5) << -30 << true;
    }

    void oneRequestPerInterval()
    {
        QFETCH(qint64, launchInHours);
        QFETCH(int, lastAnswerMinutesAgo);
        QFETCH(bool, mayAsk);
        const std::optional<QDateTime> last =
            lastAnswerMinutesAgo == -1 ? std::nullopt : std::optional(_now.addSecs(-60 * lastAnswerMinutesAgo));
        QCOMPARE(RefreshCadence::mayAsk({_launch("a", launchInHours)}, last, _now), mayAsk);
    }
};

QTEST_APPLESS_MAIN(TestRefreshCadence)
#include "tst_refresh_cadence.moc"
