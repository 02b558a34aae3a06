import QtQuick
import QtTest
import Lumavere

Item {
    id: root
    width: 400
    height: 700

    // Stands in for a list model in one state; counts refreshes and retries.
    component FakeFeed: QtObject {
        property bool loading: false
        property string error: ""
        property int count: 0
        property int refreshes: 0
        property int retries: 0
        function refresh(onSettled) { refreshes += 1; onSettled() }
        function retry() { retries += 1 }
    }

    Component {
        id: feedComponent
        LibraryFeed {
            anchors.fill: parent
            recordRole: "article"
            skeleton: Column { SkeletonBox { width: 100; height: 300 } }
            emptyView: Component { EmptyView { objectName: "empty"; title: "Новостей пока нет" } }
            item: Component { Item { property var record } }
        }
    }
    Component { id: fakeFeed; FakeFeed {} }

    function child(item, name) {
        if (item.objectName === name && item.visible)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = child(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    TestCase {
        name: "LibraryFeed"
        when: windowShown

        function pullDown(list) {
            mousePress(list, list.width / 2, 40)
            for (let y = 60; y <= 300; y += 20)
                mouseMove(list, list.width / 2, y)
            mouseRelease(list, list.width / 2, 300)
        }

        function test_stateViewsStillPullToRefresh_data() {
            return [
                { tag: "error", error: "Нет соединения с интернетом", view: "feedError" },
                { tag: "empty", error: "", view: "empty" },
            ]
        }
        function test_stateViewsStillPullToRefresh(data) {
            const feed = createTemporaryObject(fakeFeed, root, { error: data.error })
            const view = createTemporaryObject(feedComponent, root, { feed: feed })
            waitForRendering(view)
            verify(child(view, data.view) !== null)
            verify(child(view, "feedSkeleton") === null)
            pullDown(child(view, "feedStates"))
            compare(feed.refreshes, 1)
        }

        function test_errorViewRetries() {
            const feed = createTemporaryObject(fakeFeed, root, { error: "Нет соединения с интернетом" })
            const view = createTemporaryObject(feedComponent, root, { feed: feed })
            waitForRendering(view)
            compare(child(view, "message").text, "Нет соединения с интернетом")
            mouseClick(child(view, "retryButton"))
            compare(feed.retries, 1)
        }

        function test_loadingShowsOnlyTheSkeleton() {
            const feed = createTemporaryObject(fakeFeed, root, { loading: true })
            const view = createTemporaryObject(feedComponent, root, { feed: feed })
            verify(child(view, "feedSkeleton") !== null)
            verify(child(view, "feedStates") === null)
            verify(child(view, "feedList") === null)
        }
    }
}
