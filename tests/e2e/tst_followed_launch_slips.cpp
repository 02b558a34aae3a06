// A followed launch slips: the window hears of it from the launch service's answers, and keeps
// the snapshot, the Subscriptions tile, the reminder and the calendar export true, telling the
// user once.

#include "app_harness.h"
#include "fake_services.h"
#include "upcoming_ahead.h"
#include "future_results.h"

#include "app/console/calendar_export.h"
#include "core/utils/dates.h"
#include "core/utils/ics_writer.h"
#include "features/launches/providers/launch_providers.h"
#include "features/subscriptions/providers/subscriptions_store.h"

#include <QJsonArray>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Serves both as the key for the canned response and as the substring that picks list requests out
// of the recorded targets.
const QString upcomingPath = QStringLiteral("/2.3.0/launches/upcoming/");
} // namespace

// Runs the window against a local service double, follows the first upcoming launch, then moves
// its lift-off in the double's answers. A hand-driven cache clock makes the kept list stale, so
// invalidating the provider brings the new time in. From there the test checks the store, its
// saved copy, the tile, the pending reminder, the calendar text and the notification, and repeats
// the refresh to see that nothing is told twice.
class TestFollowedLaunchSlips : public QObject
{
    Q_OBJECT

    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
        m_services.setResponse(upcomingPath, upcomingInTheFuture());
    }

    void aSlipInTheUpcomingListMovesEverythingAndIsToldOnce()
    {
        QTemporaryDir storeDir;
        QDateTime clock = QDateTime::currentDateTimeUtc();
        // Declared after the directory and the clock, so it is destroyed before them; the cache's
        // lambda holds the clock by reference.
        AppHarness app(storeDir.path(), m_services.baseUrl(), std::make_shared<FakeReminderFacility>(),
                       [&clock](ProviderScope &scope) {
                           scope.overrideWith(jsonCacheProvider, new JsonCache(scope.read(prefsProvider), [&clock] { return clock; }));
                       });
        app.window()->resize(400, 900);
        LaunchList *upcoming = app.scope().read(upcomingLaunchesProvider);
        SubscriptionsStore *store = app.scope().read(subscriptionsProvider);
        app.router()->go(QStringLiteral("/subscriptions"));
        QTRY_VERIFY_WITH_TIMEOUT(upcoming->hasValue() && !upcoming->value()->isEmpty(), 20000);
        const Launch followed = upcoming->value()->first();
        QVERIFY(awaitResult(store->toggleLaunch(followed)));
        QTRY_COMPARE(app.findAll(QStringLiteral("followedTile")).size(), 1);

        // Adds 19,020 seconds, so a 10:00 lift-off becomes 15:17.
        const QDateTime moved = followed.net().addSecs(5 * 3600 + 17 * 60);
        m_services.changeLaunch(followed.id(), {moved, std::nullopt});
        // Empties the list so that the later count of one covers only what the slip itself shows.
        app.reminders().shown.clear();
        // The user pulls the list again once the kept copy is stale.
        clock = clock.addSecs(11 * 60);
        upcoming->invalidate();

        QTRY_COMPARE_WITH_TIMEOUT(store->value().launches.first().net, moved, 20000);
        // The store's value can change before the refresh work ends, so the saved copy and the
        // reminder are read only after this.
        awaitDone(store->refreshesSettled());
        QCOMPARE(SubscriptionsState::decode(app.scope().read(prefsProvider)->getString(SubscriptionsStore::storageKey).value_or(QString()))
                     .launches.first()
                     .net,
                 moved);
        // The tile is looked up afresh on each try, and only the end of its line is compared.
        QTRY_VERIFY(QQmlProperty::read(AppHarness::findIn(app.findAll(QStringLiteral("followedTile")).first(),
                                                          QStringLiteral("statusLine")),
                                       QStringLiteral("text"))
                        .toString()
                        .endsWith(Dates::dateTimeLine(moved, false)));
        const Reminder reminder = app.reminders().pending.value(NotificationService::idFor(followed.id()));
        // The reminder keeps its ten-minute lead: a lift-off at 15:17 is announced at 15:07.
        QCOMPARE(reminder.at, moved.addSecs(-10 * 60));
        QCOMPARE(reminder.liftOff, moved);
        const QByteArray calendar =
            IcsWriter::calendar(followedLaunchEvents(store->value().sortedLaunches(), 10), QDateTime::currentDateTimeUtc());
        // The quotes inside the format make T and Z literal characters.
        QVERIFY(calendar.contains("DTSTART:" + moved.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1()));
        QCOMPARE(app.reminders().shown.size(), 1);
        QCOMPARE(app.reminders().shown.first().title, QStringLiteral("Старт перенесён"));
        QCOMPARE(app.reminders().shown.first().body,
                 QStringLiteral("%1 — теперь %2").arg(followed.displayTitle(), Dates::dateTimeLine(moved, false)));

        // The same answer again tells nothing more.
        clock = clock.addSecs(11 * 60);
        upcoming->invalidate();
        // The first load and two invalidations make three requests. Waiting for the third matters
        // because an unchanged answer leaves no other visible sign to wait for.
        QTRY_COMPARE_WITH_TIMEOUT(m_services.requestTargets().filter(upcomingPath).size(), 3, 20000);
        QTest::qWait(200);
        awaitDone(store->refreshesSettled());
        QCOMPARE(app.reminders().shown.size(), 1);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(TestFollowedLaunchSlips)
#include "tst_followed_launch_slips.moc"
