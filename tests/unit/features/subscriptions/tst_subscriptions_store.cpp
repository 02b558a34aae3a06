#include "core/storage/prefs_store.h"
#include "features/subscriptions/providers/subscriptions_store.h"

#include "fake_reminder_facility.h"
#include "future_results.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
Launch _launch(const QString &id, const QDateTime &net, const QString &status = QStringLiteral("Go"))
{
    return Launch::fromJson(QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), QStringLiteral("Falcon 9 | %1").arg(id)},
        {QStringLiteral("net"), net.toString(Qt::ISODateWithMs)},
        {QStringLiteral("pad"), QJsonObject{{QStringLiteral("name"), QStringLiteral("LC-39A")}}},
        {QStringLiteral("status"), QJsonObject{{QStringLiteral("abbrev"), status}}},
    });
}
} // namespace

// The real stores over a real preferences file, with a fake reminder facility underneath.
class TestSubscriptionsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<PrefsStore> m_prefs;
    std::shared_ptr<FakeReminderFacility> m_facility;
    std::unique_ptr<NotificationService> m_notifications;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<SubscriptionsStore> m_store;
    const QDateTime m_tomorrow = QDateTime::currentDateTimeUtc().addDays(1);

    void openStores(const std::optional<QString> &stored = std::nullopt)
    {
        QString error;
        m_prefs = PrefsStore::open(m_dir.filePath(QStringLiteral("prefs.sqlite3")), &error);
        QVERIFY2(m_prefs, qPrintable(error));
        if (stored)
            awaitDone(m_prefs->setString(SubscriptionsStore::storageKey, *stored));
        m_facility = std::make_shared<FakeReminderFacility>();
        m_notifications = std::make_unique<NotificationService>(m_facility);
        m_settings = std::make_unique<SettingsStore>(m_prefs.get());
        m_store = std::make_unique<SubscriptionsStore>(m_prefs.get(), m_settings.get(), m_notifications.get());
    }

    QString stored() const { return m_prefs->getString(SubscriptionsStore::storageKey).value_or(QString()); }
    QStringList storedLaunchIds() const
    {
        QStringList ids;
        for (const SubscribedLaunch &launch : SubscriptionsState::decode(stored()).launches)
            ids << launch.id;
        return ids;
    }
    QString reminderTime(const QString &launchId) const
    {
        const int id = NotificationService::idFor(launchId);
        return m_facility->pending.contains(id) ? m_facility->pending.value(id).at.toString(Qt::ISODate) : QString();
    }
    // Waits for the reschedules, then lets any straggling continuation reach the facility:
    // a run that was not stopped would still be scheduling.
    void settle()
    {
        awaitDone(m_store->reschedulesSettled());
        for (int quietTurns = 0; quietTurns < 20; ++quietTurns) {
            const qsizetype before = m_facility->log.size();
            QCoreApplication::processEvents();
            if (m_facility->log.size() != before)
                quietTurns = 0;
        }
    }

private slots:
    void init() { openStores(); }

    void cleanup()
    {
        m_store.reset();
        m_settings.reset();
        m_notifications.reset();
        m_prefs.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("prefs.sqlite3")));
    }

    void startsFromTheStoredDocument()
    {
        cleanup();
        openStores(QStringLiteral("{\"launches\":[{\"id\":\"a\",\"net\":\"2025-07-01T12:30:00Z\"}],\"agencies\":[5]}"));
        QCOMPARE(m_store->launchIds(), QStringList{QStringLiteral("a")});
        QVERIFY(m_store->hasAgency(5));
        QCOMPARE(m_store->total(), 2);
        QVERIFY(m_facility->log.isEmpty());
    }

    void toggleLaunchTwice()
    {
        const Launch launch = _launch(QStringLiteral("a"), m_tomorrow);
        QVERIFY(awaitResult(m_store->toggleLaunch(launch)));
        QCOMPARE(storedLaunchIds(), QStringList{QStringLiteral("a")});
        QCOMPARE(reminderTime(QStringLiteral("a")), m_tomorrow.addSecs(-10 * 60).toString(Qt::ISODate));
        const SubscribedLaunch snapshot = m_store->value().launches.first();
        QCOMPARE(snapshot.title, launch.displayTitle());
        QCOMPARE(snapshot.place, std::optional<QString>(QStringLiteral("LC-39A")));
        QCOMPARE(snapshot.imageUrl, std::nullopt);

        QVERIFY(!awaitResult(m_store->toggleLaunch(launch)));
        QVERIFY(storedLaunchIds().isEmpty());
        QVERIFY(!m_store->hasLaunch(QStringLiteral("a")));
        QVERIFY(m_facility->pending.isEmpty());
        QCOMPARE(m_facility->log.last(), QStringLiteral("cancel %1").arg(NotificationService::idFor(QStringLiteral("a"))));
    }

    void theValueChangesBeforeTheWrite()
    {
        bool followedWhenNotified = false;
        connect(m_store.get(), &SubscriptionsStore::changed, this,
                [&] { followedWhenNotified = m_store->hasLaunch(QStringLiteral("a")) && stored().isEmpty(); });
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("a"), m_tomorrow)));
        QVERIFY(followedWhenNotified);
    }

    void resubscribingMovesToTheEnd()
    {
        for (const QString &id : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("a")})
            awaitDone(m_store->toggleLaunch(_launch(id, m_tomorrow)));
        QCOMPARE(storedLaunchIds(), QStringList({QStringLiteral("b"), QStringLiteral("a")}));
    }

    void subscribingInsideTheLeadTimeSchedulesNothing()
    {
        QVERIFY(awaitResult(m_store->toggleLaunch(_launch(QStringLiteral("soon"), QDateTime::currentDateTimeUtc().addSecs(5 * 60)))));
        QCOMPARE(storedLaunchIds(), QStringList{QStringLiteral("soon")});
        QVERIFY(m_facility->log.isEmpty());
    }

    void removeLaunchCancelsEvenWhenNotFollowed()
    {
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("a"), m_tomorrow)));
        QVERIFY(!awaitFailure(m_store->removeLaunch(QStringLiteral("unknown"))));
        QCOMPARE(storedLaunchIds(), QStringList{QStringLiteral("a")});
        QVERIFY(!awaitFailure(m_store->removeLaunch(QStringLiteral("a"))));
        QVERIFY(storedLaunchIds().isEmpty());
        QCOMPARE(m_facility->log.mid(1), QStringList({QStringLiteral("cancel %1").arg(NotificationService::idFor(QStringLiteral("unknown"))),
                                                      QStringLiteral("cancel %1").arg(NotificationService::idFor(QStringLiteral("a")))}));
    }

    void toggleAgencyStoredForm()
    {
        QVERIFY(awaitResult(m_store->toggleAgency(121)));
        QCOMPARE(stored(), QStringLiteral("{\"launches\":[],\"agencies\":[121],\"pads\":[]}"));
        QVERIFY(!awaitResult(m_store->toggleAgency(121)));
        QCOMPARE(stored(), QStringLiteral("{\"launches\":[],\"agencies\":[],\"pads\":[]}"));
        QVERIFY(awaitResult(m_store->togglePad(87)));
        QCOMPARE(stored(), QStringLiteral("{\"launches\":[],\"agencies\":[],\"pads\":[87]}"));
        QVERIFY(m_facility->log.isEmpty());
    }

    // Taps that come faster than the writes: every toggle builds on the one before, and what is
    // stored and scheduled at the end is what the last tap asked for.
    void quickRepeatedTapsEndInTheLastAskedState_data()
    {
        QTest::addColumn<int>("taps");
        for (int taps = 1; taps <= 4; ++taps)
            QTest::addRow("%d taps", taps) << taps;
    }

    void quickRepeatedTapsEndInTheLastAskedState()
    {
        QFETCH(int, taps);
        const Launch launch = _launch(QStringLiteral("a"), m_tomorrow);
        QList<QFuture<bool>> pending;
        for (int i = 0; i < taps; ++i) {
            pending << m_store->toggleLaunch(launch) << m_store->toggleAgency(121) << m_store->togglePad(87);
        }
        QList<bool> results;
        for (const QFuture<bool> &future : pending)
            results << awaitResult(future);
        settle();

        const bool followed = taps % 2 == 1;
        QCOMPARE(results.last(), followed);
        QCOMPARE(m_store->hasLaunch(QStringLiteral("a")), followed);
        QCOMPARE(m_store->hasAgency(121), followed);
        QCOMPARE(m_store->hasPad(87), followed);
        QCOMPARE(SubscriptionsState::decode(stored()), m_store->value());
        QCOMPARE(reminderTime(QStringLiteral("a")).isEmpty(), !followed);
    }

    void remindersOffThenOnReschedulesEveryFutureSnapshot()
    {
        awaitDone(m_settings->setNotificationsEnabled(false));
        settle();
        m_facility->log.clear();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("past"), now.addDays(-1))));
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("b"), now.addDays(2))));
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("c"), now.addDays(3))));
        QVERIFY(m_facility->log.isEmpty());

        awaitDone(m_settings->setNotificationsEnabled(true));
        settle();
        // One request for the whole run, the past launch left out.
        QCOMPARE(m_facility->log, QStringList({QStringLiteral("cancelAll"),
                                               QStringLiteral("schedule %1 %2 exact")
                                                   .arg(NotificationService::idFor(QStringLiteral("b")))
                                                   .arg(NotificationService::idFor(QStringLiteral("c")))}));
    }

    void onlyLeadTimeAndSwitchReschedule()
    {
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("a"), m_tomorrow)));
        m_facility->log.clear();
        awaitDone(m_settings->setThemeMode(SettingsState::ThemeMode::Dark));
        awaitDone(m_settings->setUseUtc(true));
        awaitDone(m_settings->setLeadMinutes(10));
        settle();
        QVERIFY(m_facility->log.isEmpty());

        awaitDone(m_settings->setLeadMinutes(30));
        settle();
        QCOMPARE(m_facility->log.first(), QStringLiteral("cancelAll"));
        QCOMPARE(reminderTime(QStringLiteral("a")), m_tomorrow.addSecs(-30 * 60).toString(Qt::ISODate));
    }

    void overlappingReschedulesEndWithTheLatestSettings_data()
    {
        QTest::addColumn<QList<int>>("leadChanges");
        QTest::addColumn<bool>("switchOffLast");
        QTest::newRow("10, 30, 60") << QList<int>{30, 60} << false;
        QTest::newRow("30, then reminders off") << QList<int>{30} << true;
    }

    void overlappingReschedulesEndWithTheLatestSettings()
    {
        QFETCH(QList<int>, leadChanges);
        QFETCH(bool, switchOffLast);
        for (int i = 0; i < 5; ++i)
            awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("l%1").arg(i), m_tomorrow.addSecs(i * 3600))));
        // The changes come faster than any reschedule can finish.
        for (int minutes : leadChanges)
            m_settings->setLeadMinutes(minutes);
        if (switchOffLast)
            m_settings->setNotificationsEnabled(false);
        settle();
        if (switchOffLast) {
            QVERIFY(m_facility->pending.isEmpty());
            return;
        }
        QCOMPARE(m_facility->pending.size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(reminderTime(QStringLiteral("l%1").arg(i)), m_tomorrow.addSecs(i * 3600 - 60 * 60).toString(Qt::ISODate));
    }

    // The launch list changes while a reschedule is half-way through it: the reminders left
    // afterwards must follow the list as it is now, not as it was when the run began.
    void followingChangesDuringARescheduleWin_data()
    {
        QTest::addColumn<bool>("resubscribe");
        QTest::newRow("unsubscribed") << false;
        QTest::newRow("resubscribed with a later time") << true;
    }

    void followingChangesDuringARescheduleWin()
    {
        QFETCH(bool, resubscribe);
        for (int i = 0; i < 4; ++i)
            awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("l%1").arg(i), m_tomorrow.addSecs(i * 3600))));
        const QDateTime moved = m_tomorrow.addDays(2);
        bool changed = false;
        // Once the run's request is made, and before the system has carried it out, the user
        // unfollows l3 (and follows it again), each step finished, as with a slow system.
        m_facility->onScheduleRequest = [&](const QList<Reminder> &reminders) {
            const bool runRequest = std::any_of(reminders.cbegin(), reminders.cend(), [](const Reminder &reminder) {
                return reminder.id == NotificationService::idFor(QStringLiteral("l0"));
            });
            if (changed || !runRequest)
                return;
            changed = true;
            awaitDone(m_store->removeLaunch(QStringLiteral("l3")));
            if (resubscribe)
                awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("l3"), moved)));
        };
        m_settings->setLeadMinutes(30);
        settle();
        QVERIFY(changed);
        QCOMPARE(reminderTime(QStringLiteral("l3")), resubscribe ? moved.addSecs(-30 * 60).toString(Qt::ISODate) : QString());
        QCOMPARE(m_facility->pending.size(), resubscribe ? 4 : 3);
    }

    // A newer record of a followed launch: the snapshot and the document take its time at once,
    // the old reminder goes before the new one is set, and the user hears of it once.
    void aMovedLaunchMovesItsReminderAndIsToldOnce()
    {
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("a"), m_tomorrow)));
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("b"), m_tomorrow)));
        m_facility->log.clear();
        const QDateTime moved = m_tomorrow.addSecs(3 * 3600);
        QSignalSpy changed(m_store.get(), &SubscriptionsStore::launchesChanged);
        for (int i = 0; i < 2; ++i) // the same answer twice: one change, told once
            m_store->refreshLaunches({_launch(QStringLiteral("a"), moved), _launch(QStringLiteral("b"), m_tomorrow),
                                      _launch(QStringLiteral("not followed"), moved)});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_store->value().launches.first().net, moved);
        awaitDone(m_store->refreshesSettled());
        QCOMPARE(SubscriptionsState::decode(stored()).launches.first().net, moved);
        const QString idA = QString::number(NotificationService::idFor(QStringLiteral("a")));
        QCOMPARE(m_facility->log, QStringList({"cancel " + idA, "schedule " + idA + " exact", "show Старт перенесён"}));
        QCOMPARE(reminderTime(QStringLiteral("a")), moved.addSecs(-10 * 60).toString(Qt::ISODate));
        QCOMPARE(m_facility->shown.first().payload, QStringLiteral("a"));
        QVERIFY(m_facility->shown.first().body.startsWith(QStringLiteral("Falcon 9 | a — теперь ")));
        QVERIFY(m_facility->refreshSchedule.active);

        // A store opened afterwards (the next run) knows the change and tells nothing again.
        const qsizetype shown = m_facility->shown.size();
        m_store = std::make_unique<SubscriptionsStore>(m_prefs.get(), m_settings.get(), m_notifications.get());
        m_store->refreshLaunches({_launch(QStringLiteral("a"), moved)});
        awaitDone(m_store->refreshesSettled());
        QCOMPARE(m_facility->shown.size(), shown);
    }

    void aHoldIsToldOnceAndMovesNoReminder()
    {
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("a"), m_tomorrow)));
        m_facility->log.clear();
        m_store->refreshLaunches({_launch(QStringLiteral("a"), m_tomorrow, QStringLiteral("Hold"))});
        m_store->refreshLaunches({_launch(QStringLiteral("a"), m_tomorrow, QStringLiteral("Hold"))});
        awaitDone(m_store->refreshesSettled());
        QCOMPARE(m_facility->log, QStringList{QStringLiteral("show Старт отложен")});
        QCOMPARE(m_facility->shown.first().body, QStringLiteral("Falcon 9 | a: Задержка"));
    }

    void remindersOffRefreshTheSnapshotSilently()
    {
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("a"), m_tomorrow)));
        awaitDone(m_settings->setNotificationsEnabled(false));
        settle();
        m_facility->log.clear();
        const QDateTime moved = m_tomorrow.addDays(1);
        m_store->refreshLaunches({_launch(QStringLiteral("a"), moved, QStringLiteral("TBD"))});
        awaitDone(m_store->refreshesSettled());
        QCOMPARE(m_store->value().launches.first().net, moved);
        QCOMPARE(m_facility->log, QStringList{"cancel " + QString::number(NotificationService::idFor(QStringLiteral("a")))});
    }

    // Moved so close that its reminder time has passed: the old reminder goes and none comes.
    void aLaunchMovedInsideTheLeadTimeLosesItsReminder()
    {
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("a"), m_tomorrow)));
        m_store->refreshLaunches({_launch(QStringLiteral("a"), QDateTime::currentDateTimeUtc().addSecs(5 * 60))});
        awaitDone(m_store->refreshesSettled());
        QVERIFY(m_facility->pending.isEmpty());
        QCOMPARE(m_facility->shown.size(), 1);
    }

    // Unfollowed while the move of its reminder waits: no reminder comes back.
    void aLaunchUnfollowedDuringARefreshKeepsNoReminder()
    {
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("a"), m_tomorrow)));
        m_store->refreshLaunches({_launch(QStringLiteral("a"), m_tomorrow.addSecs(3600))});
        const QFuture<void> removed = m_store->removeLaunch(QStringLiteral("a"));
        awaitDone(m_store->refreshesSettled());
        awaitDone(removed);
        settle();
        QVERIFY(m_facility->pending.isEmpty());
    }

    void followingAndUnfollowingKeepTheTimerInLine()
    {
        awaitDone(m_store->toggleLaunch(_launch(QStringLiteral("a"), m_tomorrow.addDays(3))));
        QTRY_VERIFY(m_facility->refreshSchedule.active);
        QCOMPARE(m_facility->refreshSchedule.everyHours, 6);
        awaitDone(m_store->removeLaunch(QStringLiteral("a")));
        QTRY_VERIFY(!m_facility->refreshSchedule.active);
    }

    void unavailableRemindersStillStoreSubscriptions()
    {
        m_facility->availability = {false, QStringLiteral("нет пользовательского экземпляра systemd")};
        QTest::ignoreMessage(QtInfoMsg, "Lumavere: напоминания недоступны: нет пользовательского экземпляра systemd");
        QVERIFY(awaitResult(m_store->toggleLaunch(_launch(QStringLiteral("a"), m_tomorrow))));
        QCOMPARE(storedLaunchIds(), QStringList{QStringLiteral("a")});
        QVERIFY(!awaitFailure(m_store->removeLaunch(QStringLiteral("a"))));
        QVERIFY(m_facility->log.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSubscriptionsStore)
#include "tst_subscriptions_store.moc"
