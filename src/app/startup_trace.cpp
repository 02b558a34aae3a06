#include "app/startup_trace.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <memory>

namespace StartupTrace {

bool enabled()
{
    static const bool on = qEnvironmentVariableIsSet("LUMAVERE_STARTUP_TRACE");
    return on;
}

void mark(const char *step)
{
    if (!enabled())
        return;
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "startup %s %.1f\n", step,
                 std::chrono::duration<double, std::milli>(sinceBoot).count());
    std::fflush(stderr);
}

namespace {
// The items of the scene, not their owners, hold the pages of the window.
const QQuickItem *findVisibleItem(const QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (const QQuickItem *child : item->childItems()) {
        if (const QQuickItem *found = findVisibleItem(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

void markFirstFrames(QQuickWindow *window)
{
    if (!enabled() || !window)
        return;
    const bool exitAfter = qgetenv("LUMAVERE_STARTUP_TRACE") == "exit";
    auto firstFrameSeen = std::make_shared<bool>(false);
    auto listSynced = std::make_shared<bool>(false);
    auto listSeen = std::make_shared<bool>(false);
    // Both on the thread that renders, the user-interface thread waiting during the first.
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [=] {
        if (*listSynced)
            return;
        // The hero card stands only while the list has a launch to show.
        const QQuickItem *hero = findVisibleItem(window->contentItem(), QStringLiteral("heroCard"));
        *listSynced = hero && hero->height() > 0;
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
        if (!*firstFrameSeen) {
            *firstFrameSeen = true;
            mark("first-frame");
        }
        if (*listSeen || !*listSynced)
            return;
        *listSeen = true;
        mark("list-frame");
        if (exitAfter)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

} // namespace StartupTrace
