import QtQuick
import QtQuick.Templates as T
import Lumavere

// Switch: on = white thumb on a sky-blue track; off = muted thumb on a muted
// track with a hairline outline.
T.Switch {
    id: control

    implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
    implicitHeight: implicitIndicatorHeight + topPadding + bottomPadding
    padding: 0

    indicator: Rectangle {
        implicitWidth: 52
        implicitHeight: 32
        radius: 16
        color: control.checked ? AppPaletteX.scheme.primary : AppPaletteX.palette.surfaceMuted
        border.width: 2
        border.color: control.checked ? AppPaletteX.scheme.primary : AppPaletteX.palette.border

        Rectangle {
            property real diameter: control.checked || control.down ? 24 : 16
            width: diameter
            height: diameter
            radius: diameter / 2
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - (32 - diameter) / 2 : (32 - diameter) / 2
            color: control.checked ? "white" : AppPaletteX.palette.textMuted

            Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Behavior on diameter { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        }
    }

    contentItem: Item {}
}
