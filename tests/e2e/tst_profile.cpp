// The Profile section in the whole window, against the local service double and a fake
// reminder facility.

#include "app_harness.h"
#include "await_future.h"
#include "fake_services.h"
#include "scoped_watch.h"

#include "core/navigation/app_router.h"
#include "features/launches/providers/launch_providers.h"
#include "features/news/news_providers.h"
#include "features/subscriptions/subscriptions_provider.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
Launch launchAt(const QString &id, const QDateTime &net)
{
    return Launch::fromJson(QJsonObject{{"id", id}, {"name", "Falcon 9 | " + id}, {"net", net.toString(Qt::ISODateWithMs)}});
}

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

bool settled(AsyncProviderBase *provider)
{
    return QTest::qWaitFor([provider] { return !provider->isLoading(); }, 10000);
}
} // namespace

class ProfileTest : public QObject
{
    Q_OBJECT

    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};

    // Opens the section and waits for its entrance to end (items slide into place).
    static void openProfile(AppHarness &app)
    {
        QVERIFY(awaitFuture(app.scope().read(notificationServiceProvider)->init()));
        AppRouter::instance()->go(QStringLiteral("/profile"));
        QTRY_VERIFY(app.find(QStringLiteral("versionLine")));
        QTest::qWait(1200);
    }

private slots:
    void initTestCase() { QVERIFY(m_services.start()); }
    void cleanup() { AppRouter::instance()->go(QStringLiteral("/launches")); }

    void showsCountsAndVersion()
    {
        QTemporaryDir dir;
        AppHarness app(dir.path(), m_services.baseUrl());
        SubscriptionsNotifier *subscriptions = app.scope().read(subscriptionsProvider);
        QVERIFY(awaitFuture(subscriptions->toggleLaunch(launchAt("a", QDateTime::currentDateTimeUtc().addDays(1)))));
        for (int id : {1, 2})
            subscriptions->toggleAgency(id);
        for (int id : {1, 2, 3, 4, 5})
            subscriptions->togglePad(id);
        openProfile(app);

        QStringList counters;
        for (QQuickItem *number : app.findAll(QStringLiteral("counterNumber")))
            counters << textOf(number);
        for (QQuickItem *noun : app.findAll(QStringLiteral("counterNoun")))
            counters << textOf(noun);
        QCOMPARE(counters, QStringList({"1", "2", "5", "миссия", "агентства", "площадок"}));
        QCOMPARE(textOf(app.find(QStringLiteral("versionLine"))), QStringLiteral("Lumavere 0.1.0 • Космос ближе каждый день"));
    }

    // Quick lead-time changes each reschedule through the subscriptions store; what remains
    // is the last choice's reminders, and the choice survives a restart.
    void quickLeadTimeChangesEndWithTheLastChoice()
    {
        QTemporaryDir dir;
        const QDateTime net = QDateTime::currentDateTimeUtc().addDays(1);
        {
            AppHarness app(dir.path(), m_services.baseUrl());
            SubscriptionsNotifier *subscriptions = app.scope().read(subscriptionsProvider);
            openProfile(app);
            QVERIFY(awaitFuture(subscriptions->toggleLaunch(launchAt("a", net))));
            QVERIFY(awaitFuture(subscriptions->toggleLaunch(launchAt("b", net.addDays(1)))));

            for (const char *pill : {"leadPill5", "leadPill60", "leadPill10"}) {
                QQuickItem *item = app.find(QString::fromLatin1(pill));
                QVERIFY(item);
                app.click(item);
            }
            QVERIFY(awaitFuture(subscriptions->reschedulesSettled()));
            QTest::qWait(100);

            QMap<int, Reminder> pending = app.reminders().pending;
            QCOMPARE(pending.size(), 2);
            QCOMPARE(pending.value(NotificationService::idFor("a")).at, net.addSecs(-10 * 60));
            QCOMPARE(pending.value(NotificationService::idFor("b")).at, net.addDays(1).addSecs(-10 * 60));
            QVERIFY(app.find("leadPill10")->property("selected").toBool());
            QVERIFY(!app.find("leadPill60")->property("selected").toBool());
        }
        AppHarness restarted(dir.path(), m_services.baseUrl());
        QCOMPARE(restarted.scope().read(settingsProvider)->leadMinutes(), 10);
    }

    void switchingRemindersOffCancelsThemAndHidesTheLeadTime()
    {
        QTemporaryDir dir;
        AppHarness app(dir.path(), m_services.baseUrl());
        openProfile(app);
        QVERIFY(awaitFuture(app.scope().read(subscriptionsProvider)->toggleLaunch(
            launchAt("a", QDateTime::currentDateTimeUtc().addDays(1)))));
        QCOMPARE(app.reminders().pending.size(), 1);
        QVERIFY(app.find("leadTimeBlock"));

        app.click(app.find("remindersRowSwitch"));
        QVERIFY(!app.scope().read(settingsProvider)->notificationsEnabled());
        QTRY_COMPARE(app.reminders().pending.size(), 0);
        QVERIFY(!app.find("leadTimeBlock"));

        app.click(app.find("remindersRow")); // the whole line toggles too
        QTRY_COMPARE(app.reminders().pending.size(), 1);
        QVERIFY(app.find("leadTimeBlock"));
    }

    void saysSoWhereRemindersCannotBeDelivered_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("available") << true;
        QTest::newRow("unavailable") << false;
    }
    void saysSoWhereRemindersCannotBeDelivered()
    {
        QFETCH(bool, available);
        QTemporaryDir dir;
        auto facility = std::make_shared<FakeReminderFacility>();
        facility->availability = {available, available ? QString() : QStringLiteral("no notification service")};
        AppHarness app(dir.path(), m_services.baseUrl(), facility);
        openProfile(app);
        QCOMPARE(app.find("remindersUnavailable") != nullptr, !available);
        // The switch still stores the setting.
        app.click(app.find("remindersRowSwitch"));
        QVERIFY(!app.scope().read(settingsProvider)->notificationsEnabled());
    }

    void clearingEmptiesTheCacheReloadsTheListsAndSaysSo()
    {
        QTemporaryDir dir;
        AppHarness app(dir.path(), m_services.baseUrl());
        // Stand-ins for the sections that show these lists.
        LaunchList *upcoming = app.scope().read(upcomingLaunchesProvider);
        ArticleList *news = app.scope().read(latestNewsProvider);
        ScopedWatch watchUpcoming(upcoming);
        openProfile(app);
        QVERIFY(settled(upcoming));
        QCOMPARE(textOf(app.find("cacheLine")), QStringLiteral("Кэш: 1 ответ • 127.0.0.1"));
        ScopedWatch watchNews(news); // the count follows as more loads
        QTRY_COMPARE(textOf(app.find("cacheLine")), QStringLiteral("Кэш: 2 ответа • 127.0.0.1"));
        app.scope().read(prefsProvider)->setString("settings.theme", "light");

        m_services.resetCounts();
        m_services.setFault(FakeServices::Fault::ConnectionRefused);
        app.click(app.find("clearCacheButton"));
        QTRY_COMPARE(textOf(app.find("snackBar")), QStringLiteral("Кэш очищен, данные обновляются"));
        QVERIFY(settled(upcoming) && settled(news));
        QCOMPARE(textOf(app.find("cacheLine")), QStringLiteral("Кэш: 0 ответов • 127.0.0.1"));
        QCOMPARE(upcoming->errorMessage(), QStringLiteral("Нет соединения с интернетом"));
        QCOMPARE(app.scope().read(prefsProvider)->getString("settings.theme"), QStringLiteral("light"));

        // What the error views' retry does.
        m_services.setFault(FakeServices::Fault::None);
        upcoming->invalidate();
        news->invalidate();
        QVERIFY(settled(upcoming) && settled(news));
        QVERIFY(upcoming->hasValue() && news->hasValue());
        QTRY_COMPARE(textOf(app.find("cacheLine")), QStringLiteral("Кэш: 2 ответа • 127.0.0.1"));
    }

    void keyboardReachesAndOperatesTheControls()
    {
        QTemporaryDir dir;
        AppHarness app(dir.path(), m_services.baseUrl());
        openProfile(app);
        SettingsNotifier *settings = app.scope().read(settingsProvider);

        app.find("themeSegments")->forceActiveFocus();
        QTest::keyClick(app.window(), Qt::Key_Right);
        QTest::keyClick(app.window(), Qt::Key_Right);
        QCOMPARE(settings->themeMode(), SettingsState::ThemeMode::Dark);

        QTest::keyClick(app.window(), Qt::Key_Tab); // the UTC switch
        QTest::keyClick(app.window(), Qt::Key_Space);
        QTRY_VERIFY(settings->useUtc());
        QTest::keyClick(app.window(), Qt::Key_Return);
        QTRY_VERIFY(!settings->useUtc());

        QTest::keyClick(app.window(), Qt::Key_Tab); // the reminders switch
        QTest::keyClick(app.window(), Qt::Key_Tab); // the first lead-time pill
        QTest::keyClick(app.window(), Qt::Key_Return);
        QCOMPARE(settings->leadMinutes(), 5);
        QTest::keyClick(app.window(), Qt::Key_Right);
        QTest::keyClick(app.window(), Qt::Key_Right);
        QCOMPARE(settings->leadMinutes(), 30);
    }
};

QTEST_MAIN(ProfileTest)
#include "tst_profile.moc"
