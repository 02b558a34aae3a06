import QtQuick
import Lumavere

// Scales its content while pressed. Without a tap callback it handles no
// gestures at all and is not a button.
Item {
    id: root

    property var tapCallback: null
    property real pressedScale: 0.96
    readonly property bool interactive: typeof tapCallback === "function"
    readonly property bool pressed: interactive && tap.pressed
    default property alias content: holder.data

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0

    Accessible.role: interactive ? Accessible.Button : Accessible.NoRole
    Accessible.onPressAction: if (interactive) root.tapCallback()

    Item {
        id: holder
        anchors.fill: parent
        scale: root.pressed ? root.pressedScale : 1.0

        Behavior on scale {
            // Pressing eases in quickly; releasing springs back with a small overshoot.
            NumberAnimation {
                duration: root.pressed ? 90 : 260
                easing.type: root.pressed ? Easing.OutQuad : Easing.OutElastic
                easing.amplitude: 1.0
                easing.period: 0.4
            }
        }
    }

    TapHandler {
        id: tap
        enabled: root.interactive
        gesturePolicy: TapHandler.DragThreshold
        onTapped: root.tapCallback()
    }
}
