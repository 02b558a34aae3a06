import QtQuick
import Lumavere

// Wraps one list item: after `delay` it fades in while rising by `rise` of its own height.
Item {
    id: root

    property int delay: 0
    property int duration: 300
    property real rise: 0.06
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: root.width
        height: root.height
        opacity: 0
        transform: Translate { id: shift; y: root.height * root.rise }
    }

    Component.onCompleted: entrance.start()
    SequentialAnimation {
        id: entrance
        PauseAnimation { duration: Math.max(0, root.delay) }
        ParallelAnimation {
            NumberAnimation { target: holder; property: "opacity"; to: 1; duration: root.duration; easing.type: Easing.OutCubic }
            NumberAnimation { target: shift; property: "y"; to: 0; duration: root.duration; easing.type: Easing.OutCubic }
        }
    }
}
