import QtQuick
import QtQuick.Controls
import Lumavere

// The frame of the agencies and pads tabs: skeletons while loading, the error view, the
// empty view, or a lazily built list led by its heading. The tab gives the row delegate;
// a row's entry position is its index + 1, the heading being position 0.
Item {
    id: root

    property var listModel
    property string heading
    property string emptyTitle
    property alias rowDelegate: list.delegate
    readonly property alias list: list

    function refresh() { listModel.refresh() }

    SkeletonShimmer {
        objectName: "listSkeleton"
        visible: root.listModel.loading
        anchors.fill: parent
        clip: true
        Column {
            x: 16
            width: root.width - 32
            spacing: 10
            Repeater {
                model: 6
                LaunchRowSkeleton { width: parent.width }
            }
        }
    }

    ErrorView {
        objectName: "listError"
        visible: !root.listModel.loading && root.listModel.error !== "" && root.listModel.count === 0
        width: parent.width
        message: root.listModel.error
        onRetryRequested: root.listModel.retry()
    }

    EmptyView {
        objectName: "listEmpty"
        visible: !root.listModel.loading && root.listModel.error === "" && root.listModel.count === 0
        width: parent.width
        iconName: "search_off"
        title: root.emptyTitle
    }

    ListView {
        id: list
        objectName: "list"
        visible: root.listModel.count > 0
        anchors.fill: parent
        clip: true
        spacing: 10
        cacheBuffer: 200
        boundsBehavior: Flickable.StopAtBounds
        model: root.listModel
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        header: Item {
            width: list.width
            height: headingEntry.implicitHeight + 10
            RisingEntry {
                id: headingEntry
                x: 16
                rise: 0.05
                duration: 280
                width: list.width - 32
                height: heading.implicitHeight
                SubscriptionHeading { id: heading; title: root.heading }
            }
        }
        footer: Item { width: 1; height: 24 }
    }
}
