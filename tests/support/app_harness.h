#pragma once

#include "fake_reminder_facility.h"

#include "app/qml_module.h"
#include "app/startup_scope.h"
#include "core/navigation/app_router.h"
#include "core/network/network_providers.h"
#include "core/qml/engine_scope.h"
#include "core/state/provider_scope.h"
#include "core/storage/prefs_store.h"
#include "core/theme/app_fonts.h"
#include "features/notifications/providers/notification_service.h"

#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <algorithm>
#include <memory>

// The whole window as start-up builds it, in this process: the real providers and screens
// over a store in `storeDir`, with both services at `serviceBase` (the local double) and
// reminders on a fake facility. A second harness over the same folder is a restart.
class AppHarness
{
public:
    // `overrides` replaces providers (a clock, say) before the window is built.
    AppHarness(const QString &storeDir, const QString &serviceBase,
               std::shared_ptr<FakeReminderFacility> reminders = std::make_shared<FakeReminderFacility>(),
               const std::function<void(ProviderScope &)> &overrides = {})
        : m_reminders(std::move(reminders))
    {
        loadAppFonts();
        QString error;
        PrefsStore *store = PrefsStore::open(storeDir + QStringLiteral("/prefs.sqlite3"), &error).release();
        if (!store)
            qFatal("preferences store: %s", qPrintable(error));
        injectStartupServices(m_scope, store, new NotificationService(m_reminders));
        m_scope.overrideWith(serviceConfigProvider, new ServiceConfig(serviceBase, serviceBase));
        if (overrides)
            overrides(m_scope);
        keepFollowedLaunchesTrue(m_scope);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        useLumavereModule(*m_engine);
        setEngineScope(*m_engine, &m_scope);
        m_engine->load(QUrl(QStringLiteral("qrc:/Lumavere/app/Main.qml")));
        if (m_engine->rootObjects().isEmpty())
            qFatal("the window did not load");
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    }

    ~AppHarness()
    {
        m_engine.reset(); // the views go before the providers they hold
        m_scope.read(prefsProvider)->flush();
    }

    QQuickWindow *window() const { return m_window; }
    // Shows the window at `width` × `height`, as a person sees it; false when it never appeared.
    bool showAt(int width, int height) const
    {
        m_window->resize(width, height);
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window);
    }
    ProviderScope &scope() { return m_scope; }
    FakeReminderFacility &reminders() { return *m_reminders; }
    // The router this window's QML follows (each engine makes its own).
    AppRouter *router() const
    {
        return m_engine->singletonInstance<AppRouter *>(qmlTypeId("Lumavere", 1, 0, "AppRouter"));
    }

    // The first visible item named `objectName` (depth first), or null.
    QQuickItem *find(const QString &objectName) const { return findIn(m_window->contentItem(), objectName); }

    // Every visible item named `objectName`, as they stand on screen: top to bottom, then left
    // to right (a list's delegates are not kept in the order they are shown).
    QList<QQuickItem *> findAll(const QString &objectName) const
    {
        QList<QQuickItem *> found;
        collect(m_window->contentItem(), objectName, found);
        std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF atA = a->mapToScene(QPointF());
            const QPointF atB = b->mapToScene(QPointF());
            return atA.y() != atB.y() ? atA.y() < atB.y() : atA.x() < atB.x();
        });
        return found;
    }

    // A left click in the middle of `item`, as a person does it.
    void click(QQuickItem *item) const
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // The first visible item named `objectName` in `item` or below it (depth first), or null.
    static QQuickItem *findIn(QQuickItem *item, const QString &objectName)
    {
        if (!item || !item->isVisible())
            return nullptr;
        if (item->objectName() == objectName)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findIn(child, objectName))
                return found;
        }
        return nullptr;
    }

private:
    static void collect(QQuickItem *item, const QString &objectName, QList<QQuickItem *> &found)
    {
        if (!item || !item->isVisible())
            return;
        if (item->objectName() == objectName)
            found.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child, objectName, found);
    }

    std::shared_ptr<FakeReminderFacility> m_reminders;
    ProviderScope m_scope;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
