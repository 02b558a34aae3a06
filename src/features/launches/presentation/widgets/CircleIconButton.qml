import QtQuick
import Lumavere

// The round back and share buttons of the detail header. Over the header
// picture it is a dark glass disc with a white icon, legible on any photo;
// elsewhere a surface disc with a hairline. Shows its tooltip on hover or a
// long press.
Pressable {
    id: root

    property string iconName
    property string tooltip
    property bool onImage: false
    // The tooltip stays this long after a long press.
    property int heldTooltipMs: 1500
    property bool tooltipHeld: false
    readonly property color iconColor: onImage ? "white" : AppPaletteX.scheme.onSurface

    pressedScale: 0.88
    focusRadius: 20
    holdCancelsTap: true
    implicitWidth: 40
    implicitHeight: 40
    Accessible.name: tooltip

    onHeld: {
        tooltipHeld = true;
        heldTimer.restart();
    }

    Timer {
        id: heldTimer
        interval: root.heldTooltipMs
        onTriggered: root.tooltipHeld = false
    }

    Rectangle {
        objectName: "disc"
        anchors.fill: parent
        radius: width / 2
        color: root.onImage ? Qt.rgba(0, 0, 0, 0.32) : AppPaletteX.scheme.surface
        border.width: root.onImage ? 0 : 1
        border.color: AppPaletteX.palette.border

        Rectangle {
            objectName: "hoverLayer"
            anchors.fill: parent
            radius: width / 2
            color: root.iconColor
            opacity: root.hovered ? 0.08 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        AppIcon {
            objectName: "icon"
            anchors.centerIn: parent
            name: root.iconName
            size: 20
            color: root.iconColor
        }
    }

    AppToolTip {
        objectName: "tooltip"
        visible: root.tooltip !== "" && (root.hovered || root.tooltipHeld)
        delay: root.tooltipHeld ? 0 : 500
        text: root.tooltip
    }
}
