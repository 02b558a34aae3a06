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

    Repeater {
        model: root.detailsLoading ? [] : root.updates
        delegate: UpdateTile {
            id: tile
            required property var modelData
            required property int index
            objectName: "webcastUpdate"
            width: root.width
            update: modelData
            useUtc: root.useUtc
            opacity: 0
            transform: Translate { id: shift; y: tile.height * 0.06 }

            SequentialAnimation {
                running: true
                PauseAnimation { duration: Math.min(Math.max(0, tile.index), 8) * 50 }
                ParallelAnimation {
                    NumberAnimation { target: tile; property: "opacity"; to: 1; duration: 300 }
                    NumberAnimation { target: shift; property: "y"; to: 0; duration: 300 }
                }
            }
        }
    }
}
