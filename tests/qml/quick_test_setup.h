#pragma once

#include "../unit/reminders/fake_reminder_facility.h"

#include "app/qml_module.h"
#include "app/startup_scope.h"
#include "app/theme/app_fonts.h"
#include "core/desktop/desktop.h"
#include "core/network/now_provider.h"
#include "core/storage/prefs_store.h"
#include "core/state/provider_scope.h"
#include "features/notifications/notification_service.h"
#include "fixture_loader.h"

#include <QDateTime>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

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

// Shared set-up of the QML test runners: the application fonts, the
// "Lumavere" module, a provider scope wired as at start-up (a fresh store,
// reminders on a fake facility) with a fixed clock ("testClock"), the
// fixture reader ("fixtures") and a URL handler that opens nothing ("testUrlOpener").
class LumavereQuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        loadAppFonts();
        QString error;
        PrefsStore *store = PrefsStore::open(m_storeDir.filePath(QStringLiteral("prefs.sqlite3")), &error).release();
        if (!store)
            qFatal("preferences store: %s", qPrintable(error));
        injectStartupServices(m_scope, store, new NotificationService(std::make_shared<FakeReminderFacility>()));
        Desktop::setOpener([this](const QUrl &url) { return m_urlOpener.open(url); });
    }
    // Called for every test file, each with an engine of its own.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        NowProvider *now = m_scope.read(nowProvider);
        now->setFixed(QDateTime(QDate(2026, 1, 10), QTime(12, 0), Qt::UTC));
        useLumavereModule(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testClock"), new TestClock(now, engine));
        engine->rootContext()->setContextProperty(QStringLiteral("testUrlOpener"), &m_urlOpener);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"),
                                                  new FixtureLoader(QStringLiteral(LUMAVERE_FIXTURES_DIR), engine));
    }
    void cleanupTestCase()
    {
        ProviderScope::setRoot(nullptr);
        Desktop::setOpener({});
    }

private:
    QTemporaryDir m_storeDir;
    ProviderScope m_scope;
    TestUrlOpener m_urlOpener;
};
