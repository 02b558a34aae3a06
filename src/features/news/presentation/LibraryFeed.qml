import QtQuick
import Lumavere

// One feed of the Library: skeletons while the first load runs, then the
// items, or the error or empty view (both can still be pulled to refresh).
// Items rise into place one after another when they are built.
Item {
    id: root

    // A list model of records (RecordListModel) and the name of its record role. A plain
    // array of records with the model's state properties does too (gallery pages).
    property var feed
    property string recordRole
    // The loading placeholders, the empty view (none: an empty area) and one
    // item (a view with a `record` property).
    property Component skeleton
    property Component emptyView: null
    property Component item
    property real itemSpacing: 14
    // The entrance: item i waits min(i, maxSteps) × stepMs, then fades in over
    // durationMs while rising from `rise` of its height.
    property int stepMs: 60
    property int maxSteps: 4
    property int durationMs: 350
    property real rise: 0.08
    property int riseEasing: Easing.OutCubic

    readonly property bool showsList: !feed.loading && feed.error === "" && feed.count > 0
    readonly property alias list: items

    // F5: refresh what is shown.
    function refresh() {
        (showsList ? items : stateList).refresh();
    }

    SkeletonShimmer {
        objectName: "feedSkeleton"
        visible: root.feed.loading
        x: 20
        y: 4
        width: parent.width - 40
        height: parent.height - 4

        Loader {
            width: parent.width
            sourceComponent: root.skeleton
        }
    }

    // Not `states`: that name is every Item's own list of states.
    RefreshableList {
        id: stateList
        objectName: "feedStates"
        anchors.fill: parent
        readonly property bool shown: !root.feed.loading && !root.showsList
        visible: shown
        model: shown ? 1 : 0
        busy: !!root.feed && !!root.feed.refreshing
        onRefreshRequested: root.feed.refresh()
        delegate: Item {
            width: stateList.width
            height: Math.max(stateList.height, view.implicitHeight + 40)

            Loader {
                id: view
                x: 20
                width: parent.width - 40
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.feed.error !== "" ? errorView : root.emptyView
            }
        }
    }

    Component {
        id: errorView
        ErrorView {
            objectName: "feedError"
            message: root.feed.error
            onRetryRequested: root.feed.retry()
        }
    }

    RefreshableList {
        id: items
        objectName: "feedList"
        anchors.fill: parent
        visible: root.showsList
        model: root.showsList ? root.feed : null
        spacing: root.itemSpacing
        header: Item { width: 1; height: 4 }
        footer: Item { width: 1; height: 24 }
        busy: !!root.feed && !!root.feed.refreshing
        onRefreshRequested: root.feed.refresh()

        delegate: Item {
            id: entry
            required property var model
            required property int index

            width: items.width
            height: body.height

            Loader {
                id: body
                x: 20
                width: parent.width - 40
                height: item ? item.implicitHeight : 0
                sourceComponent: root.item
                opacity: 0
                transform: Translate { id: shift; y: body.height * root.rise }
                onLoaded: item.record = Qt.binding(function() {
                    const record = entry.model[root.recordRole];
                    return record !== undefined ? record : entry.model.modelData;
                })
            }

            SequentialAnimation {
                running: true
                PauseAnimation { duration: Math.min(Math.max(0, entry.index), root.maxSteps) * root.stepMs }
                ParallelAnimation {
                    NumberAnimation { target: body; property: "opacity"; to: 1; duration: root.durationMs }
                    NumberAnimation {
                        target: shift
                        property: "y"
                        to: 0
                        duration: root.durationMs
                        easing.type: root.riseEasing
                    }
                }
            }
        }
    }
}
