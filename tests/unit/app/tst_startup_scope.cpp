// Start-up's wiring as the window sees it: what QML reads is what start-up made.

#include "fake_reminder_facility.h"

#include "app/qml_module.h"
#include "app/startup_scope.h"
#include "core/qml/engine_scope.h"
#include "core/theme/app_palette_x.h"
#include "core/network/network_providers.h"
#include "core/state/provider_scope.h"
#include "features/notifications/providers/notification_service.h"
#include "features/settings/providers/settings_store.h"
#include "features/subscriptions/providers/subscriptions_store.h"

#include "features/launches/providers/launch_providers.h"

#include "await_future.h"
#include "fake_services.h"
#include "fixture_json.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QTest>

class TestStartupScope : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<FakeReminderFacility> m_facility = std::make_shared<FakeReminderFacility>();
    PrefsStore *m_store = nullptr;
    NotificationService *m_reminders = nullptr;
    ProviderScope m_scope;

private slots:
    void initTestCase()
    {
        QString error;
        m_store = PrefsStore::open(m_dir.filePath("prefs.sqlite3"), &error).release();
        QVERIFY2(m_store, qPrintable(error));
        m_reminders = new NotificationService(m_facility);
        QVERIFY(awaitFuture(m_reminders->init()));
        injectStartupServices(m_scope, m_store, m_reminders);
    }

    void viewsReadTheObjectsStartupInjected()
    {
        QQmlEngine engine;
        useLumavereModule(engine);
        setEngineScope(engine, &m_scope);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Lumavere\nQtObject {\n"
                          "  property QtObject settings: SettingsStore\n"
                          "  property QtObject subscriptions: SubscriptionsStore\n"
                          "  property QtObject notifications: ReminderService\n}",
                          QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));

        QCOMPARE(m_scope.read(prefsProvider), m_store);
        QCOMPARE(view->property("notifications").value<QObject *>(), m_reminders);
        QCOMPARE(view->property("settings").value<QObject *>(), m_scope.read(settingsProvider));
        QCOMPARE(view->property("subscriptions").value<QObject *>(), m_scope.read(subscriptionsProvider));
        QCOMPARE(m_facility->initializeCalls, 1); // no second initialisation by a reader
    }

    // Before the window is built only a fresh cached list is read, and nothing asks the service.
    void onlyAFreshCachedUpcomingListIsReadBeforeTheWindow_data()
    {
        QTest::addColumn<int>("savedMinutesAgo"); // -1: nothing cached
        QTest::addColumn<bool>("read");
        QTest::newRow("fresh") << 1 << true;
        QTest::newRow("stale") << 60 << false;
        QTest::newRow("not cached") << -1 << false;
    }

    void onlyAFreshCachedUpcomingListIsReadBeforeTheWindow()
    {
        QFETCH(int, savedMinutesAgo);
        QFETCH(bool, read);
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        QTemporaryDir dir;
        QString error;
        PrefsStore *store = PrefsStore::open(dir.filePath("prefs.sqlite3"), &error).release();
        QVERIFY2(store, qPrintable(error));
        ProviderScope scope;
        injectStartupServices(scope, store, new NotificationService(m_facility));
        scope.overrideWith(serviceConfigProvider, new ServiceConfig(services.baseUrl(), services.baseUrl()));
        if (savedMinutesAgo >= 0) {
            const QString body = QString::fromUtf8(
                QJsonDocument(fixtureObject(QStringLiteral("ll2/upcoming_normal_page1.json"))).toJson());
            const qint64 savedAt = QDateTime::currentMSecsSinceEpoch() - qint64(savedMinutesAgo) * 60 * 1000;
            store->setString(JsonCache::keyFor(scope.read(launchApiProvider)->upcomingAddress()),
                             JsonCache::entryText(savedAt, body));
        }

        QFuture<void> ready = readCachedUpcomingList(scope);
        QVERIFY(awaitFuture(ready));
        const std::optional<QList<Launch>> &list = scope.read(upcomingLaunchesProvider)->peek();
        QCOMPARE(list.has_value(), read);
        if (read)
            QVERIFY(!list->isEmpty());
        QCOMPARE(services.requestCount(), 0);
    }

    void firstStartWithAnEmptyStoreGivesTheDefaults()
    {
        SettingsStore *settings = m_scope.read(settingsProvider);
        QCOMPARE(settings->themeMode(), SettingsState::ThemeMode::System);
        QCOMPARE(m_scope.read(subscriptionsProvider)->total(), 0);
    }

    void theWindowFollowsTheThemeMode()
    {
        QQmlApplicationEngine engine;
        useLumavereModule(engine);
        setEngineScope(engine, &m_scope);
        engine.load(QUrl("qrc:/Lumavere/app/Main.qml"));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *theme = engine.singletonInstance<AppPaletteX *>(qmlTypeId("Lumavere", 1, 0, "AppPaletteX"));
        QVERIFY(theme);

        SettingsStore *settings = m_scope.read(settingsProvider);
        settings->setThemeMode(SettingsState::ThemeMode::Dark);
        QTRY_VERIFY(theme->dark());
        settings->setThemeMode(SettingsState::ThemeMode::Light);
        QTRY_VERIFY(!theme->dark());
        m_store->flush();
    }
};

QTEST_MAIN(TestStartupScope)
#include "tst_startup_scope.moc"
