import QtQuick
import Lumavere

// One result row's entrance: fades in over 300 ms while rising from 6 % of its height,
// delayed 40 ms per index up to the ninth row.
Item {
    id: root

    // The row's place in its section (not `index`: a delegate's own role would hide it).
    property int order: 0
    default property alias content: holder.data
    property real progress: 0

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0

    Item {
        id: holder
        width: root.width
        height: root.height
        opacity: root.progress
        transform: Translate { y: (1 - root.progress) * 0.06 * root.height }
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: Math.min(Math.max(0, root.order), 8) * 40 }
        NumberAnimation { target: root; property: "progress"; to: 1; duration: 300 }
    }
}
