#include "app/console/calendar_export.h"

#include <QtTest>

class TestCalendarExport : public QObject
{
    Q_OBJECT

private slots:
    void eventsCarryTheSnapshotAndTheLeadTime()
    {
        SubscribedLaunch placed{QStringLiteral("fb6d9dd6-1"), QStringLiteral("CASC — Unknown Payload"),
                                QDateTime(QDate(2026, 12, 17), QTime(22, 40), Qt::UTC), std::nullopt,
                                QStringLiteral("Wenchang")};
        SubscribedLaunch unplaced{QStringLiteral("2"), QStringLiteral("Без места"),
                                  QDateTime(QDate(2026, 12, 18), QTime(1, 0), Qt::UTC), std::nullopt, std::nullopt};
        const QList<IcsEvent> events = followedLaunchEvents({placed, unplaced}, 30);
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0].uid, QStringLiteral("launch-fb6d9dd6-1@lumavere"));
        QCOMPARE(events[0].start, placed.net);
        QCOMPARE(events[0].summary, placed.title);
        QCOMPARE(events[0].location, std::optional<QString>(QStringLiteral("Wenchang")));
        QCOMPARE(events[0].alarmMinutesBefore, std::optional<int>(30));
        QCOMPARE(events[1].uid, QStringLiteral("launch-2@lumavere"));
        QVERIFY(!events[1].location);
    }

    void message_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("0") << 0 << QStringLiteral("Записано в календарь: 0 запусков (a.ics)");
        QTest::newRow("1") << 1 << QStringLiteral("Записано в календарь: 1 запуск (a.ics)");
        QTest::newRow("3") << 3 << QStringLiteral("Записано в календарь: 3 запуска (a.ics)");
        QTest::newRow("11") << 11 << QStringLiteral("Записано в календарь: 11 запусков (a.ics)");
        QTest::newRow("21") << 21 << QStringLiteral("Записано в календарь: 21 запуск (a.ics)");
    }

    void message()
    {
        QFETCH(int, count);
        QFETCH(QString, message);
        QCOMPARE(exportedMessage(count, QStringLiteral("a.ics")), message);
    }
};

QTEST_GUILESS_MAIN(TestCalendarExport)
#include "tst_calendar_export.moc"
