/*
 * Drives NotificationService against a fake facility that records what reaches it, and covers
 * text, timing, start-up, retries and ids. A call on the service first brings the facility up
 * through a start-up shared by callers, then drops reminders whose time has passed, and hands the
 * rest over in one request. Each test waits for the returned future before it reads the fake's
 * log, its scheduled list or its count of initialize calls. The last tests pin idFor(), whose
 * values must agree between separate runs of the program.
 */
#include "features/notifications/providers/notification_service.h"

#include "build_settings.h"

#include "future_results.h"
#include "fake_reminder_facility.h"

#include <QProcess>
#include <QTest>

class TestNotificationService : public QObject
{
    Q_OBJECT

private slots:
    void bodyTexts_data()
    {
        QTest::addColumn<int>("leadMinutes");
        QTest::addColumn<QString>("body");
        QTest::newRow("10") << 10 << QStringLiteral("Старт через 10 мин. Откройте трансляцию в Lumavere.");
        QTest::newRow("59") << 59 << QStringLiteral("Старт через 59 мин. Откройте трансляцию в Lumavere.");
        QTest::newRow("60") << 60 << QStringLiteral("Старт через 1 ч. Откройте трансляцию в Lumavere.");
        // Whole hours are cut, not rounded: 90 / 60 gives 1, so the text says 1 hour. The reminder
        // itself still fires 90 minutes ahead, as bodyTexts() checks.
        QTest::newRow("90") << 90 << QStringLiteral("Старт через 1 ч. Откройте трансляцию в Lumavere.");
        QTest::newRow("120") << 120 << QStringLiteral("Старт через 2 ч. Откройте трансляцию в Lumavere.");
    }

    void bodyTexts()
    {
        QFETCH(int, leadMinutes);
        QFETCH(QString, body);
        // The test keeps its own shared pointer so that it can look into the fake after handing it
        // to the service.
        auto facility = std::make_shared<FakeReminderFacility>();
        NotificationService service(facility);
        // A day ahead leaves room for the longest lead of 120 minutes. A reminder time in the past
        // would be skipped and leave nothing to inspect.
        const QDateTime net = QDateTime::currentDateTimeUtc().addDays(1);
        awaitDone(service.scheduleLaunch(QStringLiteral("abc"), leadMinutes, net, QStringLiteral("Falcon 9")));
        // QCOMPARE leaves the function on a mismatch, so first() below is not reached with an
        // empty list.
        QCOMPARE(facility->scheduled.size(), 1);
        const Reminder &reminder = facility->scheduled.first().reminder;
        QCOMPARE(reminder.body, body);
        QCOMPARE(reminder.title, QStringLiteral("Falcon 9"));
        QCOMPARE(reminder.payload, QStringLiteral("abc"));
        QCOMPARE(reminder.id, NotificationService::idFor(QStringLiteral("abc")));
        // The full lead counts here, whatever the text says: for 90 minutes the reminder is due
        // 5400 seconds before lift-off.
        QCOMPARE(reminder.at, net.addSecs(-60LL * leadMinutes));
        QCOMPARE(reminder.liftOff, net);
        QCOMPARE(facility->scheduled.first().delivery, ReminderDelivery::Exact);
    }

    void manyLaunchesGoInOneRequest()
    {
        auto facility = std::make_shared<FakeReminderFacility>();
        NotificationService service(facility);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // With a lead of 10 minutes, "flown" was due 11 minutes ago and "soon" 5 minutes ago, so
        // both drop out. "a" and "b" are days away and stay, in the order given.
        awaitDone(service.scheduleLaunches({{QStringLiteral("a"), now.addDays(1), QStringLiteral("A")},
                                            {QStringLiteral("flown"), now.addSecs(-60), QStringLiteral("F")},
                                            {QStringLiteral("soon"), now.addSecs(5 * 60), QStringLiteral("S")},
                                            {QStringLiteral("b"), now.addDays(2).toOffsetFromUtc(3600), QStringLiteral("B")}},
                                           10));
        // One log line with two ids proves a single request. Two separate requests would leave two
        // lines.
        QCOMPARE(facility->log, QStringList{QStringLiteral("schedule %1 %2 exact")
                                                .arg(NotificationService::idFor(QStringLiteral("a")))
                                                .arg(NotificationService::idFor(QStringLiteral("b")))});
        // Index 1 is "b", because skipped launches leave no gap in the request.
        QCOMPARE(facility->scheduled[1].reminder.liftOff, now.addDays(2));
        // QDateTime compares instants, so the line above would also pass for a time still at
        // offset +1 hour. The zone needs its own check.
        QCOMPARE(facility->scheduled[1].reminder.liftOff.timeSpec(), Qt::UTC);

        facility->log.clear();
        // When the filter leaves nothing, the facility gets no schedule request at all, not an
        // empty one.
        awaitDone(service.scheduleLaunches({{QStringLiteral("flown"), now.addSecs(-60), QString()}}, 10));
        QVERIFY(facility->log.isEmpty());
    }

    // Three init() calls, two of them overlapping, must lead to one initialize() that carries the
    // application's identity.
    void identityIsTheApplications()
    {
        auto facility = std::make_shared<FakeReminderFacility>();
        NotificationService service(facility);
        // A second caller while the first still waits joins it; later calls find it done.
        QFuture<void> first = service.init();
        awaitDone(service.init());
        awaitDone(first);
        awaitDone(service.init());
        QCOMPARE(facility->initializeCalls, 1);
        QCOMPARE(facility->identity.appName, QStringLiteral("Lumavere"));
        QCOMPARE(facility->identity.appUserModelId, QString::fromLatin1(BuildSettings::desktopEntryName));
        // The value is left open here; it just has to be present.
        QVERIFY(!facility->identity.activatorGuid.isEmpty());
    }

    void operationsWaitingOnOneStartUpAllFinish_data()
    {
        QTest::addColumn<bool>("facilityFails");
        QTest::newRow("facility answers") << false;
        QTest::newRow("facility fails") << true;
    }

    // Guards against waiters being lost when several operations hang on the same start-up: each
    // future must end, with success or with the facility's own error.
    void operationsWaitingOnOneStartUpAllFinish()
    {
        QFETCH(bool, facilityFails);
        auto facility = std::make_shared<FakeReminderFacility>();
        // Must be set before the first operation, since that one triggers the start-up.
        facility->failNextInitialize = facilityFails;
        NotificationService service(facility);
        const QDateTime net = QDateTime::currentDateTimeUtc().addDays(1);
        // All three are asked for before the facility's first answer comes.
        const QList<QFuture<void>> operations{service.scheduleLaunch(QStringLiteral("a"), 10, net, QString()),
                                              service.cancelLaunch(QStringLiteral("b")), service.cancelAll()};
        for (const QFuture<void> &operation : operations) {
            QVERIFY(awaitFuture(operation));
            // A failure carries the facility's exception; a bare cancellation carries none.
            QCOMPARE(failureOf(operation) != nullptr, facilityFails);
            // Qt also marks a future that holds an exception as canceled, so this is demanded only
            // when the facility answers.
            QVERIFY(facilityFails || !operation.isCanceled());
        }
        QCOMPARE(facility->initializeCalls, 1);
        // After a good start-up the operations run in the order they were asked for. After a
        // failed one, none of them reaches the facility.
        const QStringList expected =
            facilityFails ? QStringList()
                          : QStringList{QStringLiteral("schedule %1 exact").arg(NotificationService::idFor(QStringLiteral("a"))),
                                        QStringLiteral("cancel %1").arg(NotificationService::idFor(QStringLiteral("b"))),
                                        QStringLiteral("cancelAll")};
        QCOMPARE(facility->log, expected);
    }

    // A failed start-up is not remembered as the final state, unlike an unavailable facility,
    // which is asked just once.
    void failedInitIsTriedAgain()
    {
        auto facility = std::make_shared<FakeReminderFacility>();
        facility->failNextInitialize = true;
        NotificationService service(facility);
        QVERIFY(awaitFailure(service.init()));
        // No explicit init() comes before this: cancelAll() starts the facility again by itself,
        // which makes the second initialize call, and then does its work.
        QVERIFY(!awaitFailure(service.cancelAll()));
        QCOMPARE(facility->initializeCalls, 2);
        QCOMPARE(facility->log, QStringList{QStringLiteral("cancelAll")});
    }

    // Lift-off times may arrive with an offset. The facility must get them in UTC, because it is
    // free to write the clock digits out as text.
    void offsetNetGivesTheSameInstant()
    {
        auto facility = std::make_shared<FakeReminderFacility>();
        NotificationService service(facility);
        const QDateTime utc = QDateTime::currentDateTimeUtc().addDays(3);
        const QDateTime moscow = utc.toOffsetFromUtc(3 * 3600);
        awaitDone(service.scheduleLaunch(QStringLiteral("a"), 30, utc, QString()));
        awaitDone(service.scheduleLaunch(QStringLiteral("a"), 30, moscow, QString()));
        QCOMPARE(facility->scheduled.size(), 2);
        // Equal instants alone do not show that the zone was converted, hence the two checks that
        // follow.
        QCOMPARE(facility->scheduled[0].reminder.at, facility->scheduled[1].reminder.at);
        QCOMPARE(facility->scheduled[1].reminder.at.timeSpec(), Qt::UTC);
        // Comparing text catches a time with the right zone label but unconverted digits. ISODate
        // leaves out milliseconds, so whole seconds are compared.
        QCOMPARE(facility->scheduled[1].reminder.at.toString(Qt::ISODate),
                 utc.addSecs(-30 * 60).toString(Qt::ISODate));
    }

    void reminderTimeAlreadyPassedIsSkipped()
    {
        auto facility = std::make_shared<FakeReminderFacility>();
        NotificationService service(facility);
        // Lift-off is still ahead, but the reminder was due 5 minutes ago (5 - 10 = -5). The skip
        // depends on the reminder time, not on lift-off, and counts as success.
        const QDateTime inFiveMinutes = QDateTime::currentDateTimeUtc().addSecs(5 * 60);
        QVERIFY(!awaitFailure(service.scheduleLaunch(QStringLiteral("a"), 10, inFiveMinutes, QString())));
        QVERIFY(facility->log.isEmpty());
    }

    void platformRefusalRetriesInexact()
    {
        auto facility = std::make_shared<FakeReminderFacility>();
        // Outcomes are used up one per schedule attempt. This single entry refuses the exact
        // attempt, and the inexact one then finds no entry and succeeds.
        facility->scheduleOutcomes = {QStringLiteral("platform:exact_alarms_not_permitted")};
        NotificationService service(facility);
        // The expected message has to be announced before the call, and the test fails if it does
        // not appear. The code is shown without its "platform:" prefix.
        QTest::ignoreMessage(QtDebugMsg, "Lumavere: exact alarm недоступен (exact_alarms_not_permitted), fallback на inexact");
        const QDateTime net = QDateTime::currentDateTimeUtc().addDays(1);
        QVERIFY(!awaitFailure(service.scheduleLaunch(QStringLiteral("a"), 10, net, QString())));
        const int id = NotificationService::idFor(QStringLiteral("a"));
        // Both attempts carry the same id, so the second stands in for the first and a later
        // cancel finds it.
        QCOMPARE(facility->log, QStringList({QStringLiteral("schedule %1 exact").arg(id),
                                             QStringLiteral("schedule %1 inexact").arg(id)}));
    }

    // Only a platform refusal earns a second attempt, and there is no third. The last failure goes
    // to the caller.
    void failuresReachTheCaller_data()
    {
        QTest::addColumn<QStringList>("outcomes");
        QTest::newRow("other failure, no retry") << QStringList{QStringLiteral("other")};
        QTest::newRow("retry refused too") << QStringList{QStringLiteral("platform:x"), QStringLiteral("platform:y")};
    }

    void failuresReachTheCaller()
    {
        QFETCH(QStringList, outcomes);
        auto facility = std::make_shared<FakeReminderFacility>();
        facility->scheduleOutcomes = outcomes;
        NotificationService service(facility);
        // The message belongs to the retry, so it is expected just for the row with two outcomes
        // and names the first refusal, x.
        if (outcomes.size() > 1)
            QTest::ignoreMessage(QtDebugMsg, "Lumavere: exact alarm недоступен (x), fallback на inexact");
        const QDateTime net = QDateTime::currentDateTimeUtc().addDays(1);
        QVERIFY(awaitFailure(service.scheduleLaunch(QStringLiteral("a"), 10, net, QString())));
        // The number of outcomes equals the number of attempts: 1 for "other", 2 for the row
        // refused twice.
        QCOMPARE(facility->log.size(), outcomes.size());
    }

    // Unavailable is an answer, not an error: init() succeeds, and callers need not ask
    // remindersAvailable() before they schedule or cancel.
    void unavailableFacilityMakesEverythingANoOp()
    {
        auto facility = std::make_shared<FakeReminderFacility>();
        facility->availability = {false, QStringLiteral("нет пользовательского экземпляра systemd")};
        NotificationService service(facility);
        QTest::ignoreMessage(QtInfoMsg, "Lumavere: напоминания недоступны: нет пользовательского экземпляра systemd");
        awaitDone(service.init());
        QVERIFY(!service.remindersAvailable());
        const QDateTime net = QDateTime::currentDateTimeUtc().addDays(1);
        QVERIFY(!awaitFailure(service.scheduleLaunch(QStringLiteral("a"), 10, net, QString())));
        QVERIFY(!awaitFailure(service.cancelLaunch(QStringLiteral("a"))));
        QVERIFY(!awaitFailure(service.cancelAll()));
        // Permission is reported as granted even though there is nothing to show reminders with,
        // so callers see no refusal by the user.
        QVERIFY(awaitResult(service.requestPermission()));
        QVERIFY(facility->log.isEmpty());
        // The answer is kept: the four operations above did not ask the facility again.
        QCOMPARE(facility->initializeCalls, 1);
    }

    void cancelsUseTheLaunchId()
    {
        auto facility = std::make_shared<FakeReminderFacility>();
        NotificationService service(facility);
        // The service passes on the cancel of a launch it has not scheduled itself, as that
        // reminder may come from an earlier run.
        awaitDone(service.cancelLaunch(QStringLiteral("never-scheduled")));
        awaitDone(service.cancelAll());
        QCOMPARE(facility->log, QStringList({QStringLiteral("cancel %1").arg(NotificationService::idFor(QStringLiteral("never-scheduled"))),
                                             QStringLiteral("cancelAll")}));
    }

    // Ids are saved outside the process, so these numbers must not change. For empty text
    // 2166136261 loses its top bit and becomes 18652613; for "a" 0xe40c292c becomes 0x640c292c.
    // Without the mask both would be negative as an int.
    void idForIsFixedAndNeverNegative_data()
    {
        QTest::addColumn<QString>("launchId");
        QTest::addColumn<int>("id");
        // FNV-1a reference values, masked to 31 bits.
        QTest::newRow("empty") << QString() << int(2166136261u & 0x7fffffffu);
        QTest::newRow("a") << QStringLiteral("a") << int(0xe40c292cu & 0x7fffffffu);
        QTest::newRow("foobar") << QStringLiteral("foobar") << int(0xbf9cf968u & 0x7fffffffu);
    }

    void idForIsFixedAndNeverNegative()
    {
        QFETCH(QString, launchId);
        QFETCH(int, id);
        QCOMPARE(NotificationService::idFor(launchId), id);
    }

    // A per-process seed, as qHash may use, would pass the fixed checks of a single run but break
    // cancels after a restart. A helper program therefore prints its ids for comparison.
    void idForIsTheSameInAnotherProcess()
    {
        const QStringList ids = {QStringLiteral("f059d3e1-4a1b-4c5e-9d2a-0b6c8e7f1a23"), QStringLiteral("Союз-2.1б"),
                                 QStringLiteral("x")};
        QProcess child;
        // The macro is the helper's path as a string literal, set by the build.
        child.start(QStringLiteral(LUMAVERE_REMINDER_ID_PROBE), ids);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        // The helper prints one id per line. Skipping empty parts drops the piece after the last
        // line break, so the sizes can match.
        const QStringList printed = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), ids.size());
        for (int i = 0; i < ids.size(); ++i) {
            const int id = NotificationService::idFor(ids[i]);
            QVERIFY(id >= 0);
            QCOMPARE(printed[i].toInt(), id);
        }
    }
};

// Futures and QProcess need an application object, but no window system is required.
QTEST_GUILESS_MAIN(TestNotificationService)
#include "tst_notification_service.moc"
