import QtQuick
import Lumavere

// A selectable pill of the filter rows.
Pressable {
    id: root

    property string label
    property bool selected: false
    // 0 = unselected look, 1 = selected look; animated separately for box and text.
    property real boxLook: selected ? 1 : 0
    property real textLook: selected ? 1 : 0

    pressedScale: 0.94
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected

    Behavior on boxLook { NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }
    Behavior on textLook { NumberAnimation { duration: 200 } }

    Rectangle {
        implicitWidth: text.implicitWidth + 28
        implicitHeight: text.implicitHeight + 16
        anchors.fill: parent
        radius: height / 2
        color: AppPaletteX.mix(AppPaletteX.scheme.surface, AppPaletteX.scheme.primary, root.boxLook)
        border.width: 1
        border.color: AppPaletteX.mix(AppPaletteX.palette.border, AppPaletteX.scheme.primary, root.boxLook)

        AppText {
            id: text
            anchors.centerIn: parent
            text: root.label
            textStyle: AppPaletteX.text.labelMedium
            color: AppPaletteX.mix(AppPaletteX.scheme.onSurface, "white", root.textLook)
            maximumLineCount: 1
        }
    }
}
