import QtQuick

// One item of the profile list: fades in while sliding up from 5 % of its height below its
// place, starting `order` × 60 ms after the first item.
Item {
    id: root

    property int order: 0
    default property alias content: holder.data

    width: parent ? parent.width : 0
    // The item's height as it stands, so the items below follow it while it animates.
    implicitHeight: holder.children.length > 0 ? holder.children[0].height : 0
    opacity: 0

    Item {
        id: holder
        width: root.width
        height: root.height
        transform: Translate { id: shift }
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: root.order * 60 }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 350 }
            NumberAnimation {
                target: shift; property: "y"; from: root.height * 0.05; to: 0
                duration: 350; easing.type: Easing.OutCubic
            }
        }
    }
}
