import QtQuick
import QtTest
import Lumavere

Item {
    id: root
    width: 400
    height: 560

    Component {
        id: pagesComponent
        RootPages {
            anchors.fill: parent
            shell: Component { Item { objectName: "shell" } }
            launchDetailPage: Component { Item { property string launchId; objectName: "detail:" + launchId } }
            webcastPage: Component { Item { property string launchId; objectName: "webcast:" + launchId } }
            notFoundPage: Component { Item { objectName: "notFound" } }
        }
    }

    TestCase {
        name: "RootPages"
        when: windowShown

        function init() {
            AppRouter.go("/launches")
        }

        function test_detailAndWebcastStackAboveTheShellAndPopBack() {
            const pages = createTemporaryObject(pagesComponent, root)
            compare(pages.currentItem.objectName, "shell")
            AppRouter.push(AppRouter.launchPath("a/b"))
            compare(pages.currentItem.objectName, "detail:a/b")
            AppRouter.push(AppRouter.webcastPath("a/b"))
            compare(pages.depth, 3)
            compare(pages.currentItem.objectName, "webcast:a/b")
            tryCompare(pages.currentItem, "opacity", 1, 1000)
            // Opacity counts as 1 a moment before the slide has quite reached 0.
            tryCompare(pages.currentItem, "y", 0, 1000)

            AppRouter.pop()
            tryCompare(pages, "busy", false, 1000)
            compare(pages.currentItem.objectName, "detail:a/b")
            AppRouter.pop()
            tryCompare(pages, "busy", false, 1000)
            compare(pages.currentItem.objectName, "shell")
        }

        function test_pageSlidesUpFromSixPercentBelow() {
            const pages = createTemporaryObject(pagesComponent, root)
            AppRouter.push(AppRouter.launchPath("7"))
            const page = pages.currentItem
            // The transition starts from its first values as the page is pushed.
            compare(page.y, 0.06 * pages.height)
            compare(page.opacity, 0)
            tryCompare(page, "y", 0, 1000)
            tryCompare(page, "opacity", 1, 1000)
        }

        function test_goToASectionClosesEveryPage() {
            const pages = createTemporaryObject(pagesComponent, root)
            AppRouter.push(AppRouter.launchPath("1"))
            AppRouter.push(AppRouter.webcastPath("1"))
            AppRouter.go("/subscriptions")
            tryCompare(pages, "depth", 1, 1000)
            compare(pages.currentItem.objectName, "shell")
        }
    }
}
