#pragma once

#include "fake_reminder_facility.h"

#include "app/qml_module.h"
#include "app/startup_scope.h"
#include "core/clock/now_provider.h"
#include "core/desktop/desktop.h"
#include "core/network/network_providers.h"
#include "core/qml/engine_scope.h"
#include "core/theme/app_fonts.h"
#include "core/storage/prefs_store.h"
#include "core/state/provider_scope.h"
#include "core/widgets/network_image_cache.h"
#include "fake_services.h"
#include "features/notifications/providers/notification_service.h"
#include "fixture_loader.h"

#include <QDateTime>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

// Lets a QML test fix the clock the live texts read.
class TestClock : public QObject
{
    Q_OBJECT

public:
    explicit TestClock(NowProvider *now, QObject *parent = nullptr)
        : QObject(parent)
        , m_now(now)
    {
    }
    Q_INVOKABLE void setNow(const QString &isoInstant)
    {
        m_now->setFixed(QDateTime::fromString(isoInstant, Qt::ISODate).toUTC());
    }

private:
    NowProvider *m_now;
};

// Stands in for the desktop's URL handler, so QML tests never start a browser: records
// every address handed over and answers with `succeeds`.
class TestUrlOpener : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)
    Q_PROPERTY(bool succeeds MEMBER m_succeeds)

public:
    using QObject::QObject;

    QStringList opened() const { return m_opened; }
    bool open(const QUrl &url)
    {
        m_opened.append(url.toString(QUrl::FullyEncoded));
        emit openedChanged();
        return m_succeeds;
    }
    Q_INVOKABLE void reset()
    {
        m_opened.clear();
        m_succeeds = true;
        emit openedChanged();
    }

signals:
    void openedChanged();

private:
    QStringList m_opened;
    bool m_succeeds = true;
};

// Shared set-up of the QML test runners: the application fonts, the "Lumavere" module, a URL
// handler that opens nothing ("testUrlOpener"), and for every test file (each has an engine of
// its own) a provider scope of its own, wired as at start-up over a fresh store with reminders
// on a fake facility and both services at the local double, with a fixed clock ("testClock"), and the fixture reader ("fixtures") whose pictures
// come from a local double.
class LumavereQuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        loadAppFonts();
        Desktop::setOpener([this](const QUrl &url) { return m_urlOpener.open(url); });
        if (!m_services.start())
            qFatal("fake services: cannot listen on 127.0.0.1");
        NetworkImageCache::instance().setDiskCacheDirectory(m_imageCacheDir.path());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QTemporaryDir *storeDir = m_storeDirs.emplace_back(std::make_unique<QTemporaryDir>()).get();
        QString error;
        PrefsStore *store = PrefsStore::open(storeDir->filePath(QStringLiteral("prefs.sqlite3")), &error).release();
        if (!store)
            qFatal("preferences store: %s", qPrintable(error));
        auto *scope = new ProviderScope(engine);
        injectStartupServices(*scope, store, new NotificationService(std::make_shared<FakeReminderFacility>()));
        // Views that load their own data ask the local double, never the real services.
        scope->overrideWith(serviceConfigProvider, new ServiceConfig(m_services.baseUrl(), m_services.baseUrl()));

        NowProvider *now = scope->read(nowProvider);
        now->setFixed(QDateTime(QDate(2026, 1, 10), QTime(12, 0), Qt::UTC));
        useLumavereModule(*engine);
        setEngineScope(*engine, scope);
        engine->rootContext()->setContextProperty(QStringLiteral("testClock"), new TestClock(now, engine));
        engine->rootContext()->setContextProperty(QStringLiteral("testUrlOpener"), &m_urlOpener);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"),
                                                  new FixtureLoader(QStringLiteral(LUMAVERE_FIXTURES_DIR),
                                                                    m_services.picturesUrl(), engine));
    }
    void cleanupTestCase() { Desktop::setOpener({}); }

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_storeDirs;
    TestUrlOpener m_urlOpener;
    QTemporaryDir m_imageCacheDir;
    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
};
