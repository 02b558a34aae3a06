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

#include "await_future.h"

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
