import QtQuick
import Lumavere

// The editors' updates of the launch, newest as the service orders them.
Column {
    id: root

    property var launch
    property bool useUtc: false
    property bool detailsLoading: false
    readonly property var updates: launch ? launch.updates : []

    spacing: 8

    SkeletonShimmer {
        objectName: "updatesSkeleton"
        visible: root.detailsLoading
        width: parent.width
        height: 84 * 2 + 8
        Column {
            width: parent.width
            spacing: 8
            SkeletonBox { width: parent.width; height: 84; radius: 18 }
            SkeletonBox { width: parent.width; height: 84; radius: 18 }
        }
    }

    EmptyView {
        objectName: "updatesEmpty"
        visible: !root.detailsLoading && root.updates.length === 0
        width: parent.width
        compact: true
        title: "Обновлений пока нет"
        message: "Здесь появятся заметки редакторов Launch Library о ходе подготовки."
        iconName: "forum"
    }

    // Tiles are built as the reader nears them, a batch at a time: a launch with thousands of
    // updates opens as fast as one with a few, and only what was scrolled to is ever built.
    readonly property int batch: 40
    // Set here rather than bound: a binding over the list and the model would loop.
    property bool moreWaiting: false
    ListModel { id: shown }
    function showMore() {
        const end = Math.min(root.updates.length, shown.count + root.batch);
        for (let i = shown.count; i < end; ++i)
            shown.append({ entry: i });
        moreWaiting = shown.count < root.updates.length;
    }
    function rebuild() {
        shown.clear();
        moreWaiting = false;
        if (!root.detailsLoading)
            showMore();
    }
    onUpdatesChanged: rebuild()
    onDetailsLoadingChanged: rebuild()
    Component.onCompleted: rebuild()
    // While more wait, a look every tenth of a second whether the last tile nears the view.
    Timer {
        interval: 100
        repeat: true
        running: root.moreWaiting
        onTriggered: {
            const window = root.Window.window;
            if (window && root.mapToItem(null, 0, root.height).y < window.height + 1000)
                root.showMore();
        }
    }

    Repeater {
        model: shown
        delegate: UpdateTile {
            id: tile
            required property int entry
            required property int index
            objectName: "webcastUpdate"
            width: root.width
            update: root.updates[entry]
            useUtc: root.useUtc
            opacity: 0
            transform: Translate { id: shift; y: tile.height * 0.06 }

            SequentialAnimation {
                running: true
                PauseAnimation { duration: Math.min(Math.max(0, tile.index % root.batch), 8) * 50 }
                ParallelAnimation {
                    NumberAnimation { target: tile; property: "opacity"; to: 1; duration: 300 }
                    NumberAnimation { target: shift; property: "y"; to: 0; duration: 300 }
                }
            }
        }
    }
}
