import QtQuick
import Lumavere

// The standard back button of a plain app bar: the back arrow in ink on no disc, 48 px to
// hit, a round tint under the pointer.
Pressable {
    id: root

    implicitWidth: 48
    implicitHeight: 48
    pressedScale: 0.92
    focusRadius: 24
    Accessible.name: "Назад"

    Item {
        width: root.width
        height: root.height
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: AppPaletteX.scheme.onSurface
            opacity: root.hovered ? 0.08 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }
        AppIcon {
            anchors.centerIn: parent
            name: "arrow_back"
            size: 24
            color: AppPaletteX.scheme.onSurface
        }
        AppToolTip { text: "Назад"; visible: root.hovered; delay: 500 }
    }
}
