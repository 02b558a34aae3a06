#pragma once

#include "app_harness.h"

#include "core/navigation/app_router.h"
#include "features/launches/data/launch.h"

#include <QTest>

#include <functional>

// Steps of a walk through the whole window that several journeys take.

// A click on tab `index` of the `count` tabs of the strip named "tabs" (the Subscriptions tabs).
inline void chooseSubscriptionsTab(const AppHarness &app, int index, int count = 3)
{
    QQuickItem *strip = app.find(QStringLiteral("tabs"));
    QVERIFY(strip);
    const QPointF at = strip->mapToScene(QPointF(strip->width() * (index + 0.5) / count, strip->height() / 2));
    QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

// Opens the launch page of `launchId` and waits for the detailed record; `page` is the page.
inline void openDetailedLaunchPage(const AppHarness &app, const QString &launchId, QQuickItem *&page)
{
    app.router()->push(AppRouter::launchPath(launchId));
    QTRY_VERIFY_WITH_TIMEOUT((page = app.find(QStringLiteral("launchDetailPage"))), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(page->property("detailed").toBool(), 10000);
}

// Opens the webcast page of `launchId` and waits for the detailed record; `page` is the page.
inline void openDetailedWebcastPage(const AppHarness &app, const QString &launchId, QQuickItem *&page)
{
    app.router()->push(AppRouter::webcastPath(launchId));
    QQuickItem *scroller = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((scroller = app.find(QStringLiteral("webcastScroller")))
                                 && scroller->parentItem()->property("launch").value<Launch>().detailed(),
                             10000);
    page = scroller->parentItem();
}

// Closes the page on top and waits until the item named `objectName` has gone with it.
inline void closePage(const AppHarness &app, const QString &objectName)
{
    app.router()->pop();
    QTRY_VERIFY(!app.find(objectName));
}

// Shows each of the `count` tabs of `page` in turn (its `tab` property) and runs `check` on each.
inline void visitTabs(QQuickItem *page, int count, const std::function<void()> &check)
{
    for (int tab = 0; tab < count; ++tab) {
        page->setProperty("tab", tab);
        check();
    }
}
