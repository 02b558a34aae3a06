#pragma once

#include "app/qml_module.h"
#include "app/theme/app_fonts.h"
#include "core/network/now_provider.h"
#include "core/state/provider_scope.h"
#include "fixture_loader.h"

#include <QDateTime>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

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

// Shared set-up of the QML test runners: the application fonts, the
// "Lumavere" module, a provider scope with a fixed clock ("testClock") and
// the fixture reader ("fixtures").
class LumavereQuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { loadAppFonts(); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        ProviderScope::setRoot(&m_scope);
        NowProvider *now = m_scope.read(nowProvider);
        now->setFixed(QDateTime(QDate(2026, 1, 10), QTime(12, 0), Qt::UTC));
        useLumavereModule(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testClock"), new TestClock(now, engine));
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"),
                                                  new FixtureLoader(QStringLiteral(LUMAVERE_FIXTURES_DIR), engine));
    }
    void cleanupTestCase() { ProviderScope::setRoot(nullptr); }

private:
    ProviderScope m_scope;
};
