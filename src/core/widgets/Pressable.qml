import QtQuick
import Lumavere

// Scales its content while pressed. Without a tap callback it handles no
// gestures at all and is not a button.
Item {
    id: root

    property var tapCallback: null
    property real pressedScale: 0.96
    readonly property bool interactive: typeof tapCallback === "function"
    // Cleared as soon as the pointer slides off; a release there is no tap.
    readonly property bool pressed: interactive && mouse.containsPress
    default property alias content: holder.data

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0

    Accessible.role: interactive ? Accessible.Button : Accessible.NoRole
    Accessible.onPressAction: if (interactive) root.tapCallback()

    // Beneath the content, so controls inside it (a toggle) take their own taps.
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.interactive
        onClicked: root.tapCallback()
    }

    Item {
        id: holder
        objectName: "pressableContent"
        anchors.fill: parent

        // One transition per direction, so each change runs with its own curve:
        // pressing eases in quickly; releasing springs back with a small overshoot.
        states: State {
            name: "pressed"
            when: root.pressed
            PropertyChanges { target: holder; scale: root.pressedScale }
        }
        transitions: [
            Transition {
                to: "pressed"
                NumberAnimation { property: "scale"; duration: 90; easing.type: Easing.OutQuad }
            },
            Transition {
                from: "pressed"
                NumberAnimation {
                    property: "scale"
                    duration: 260
                    easing.type: Easing.OutElastic
                    easing.amplitude: 1.0
                    easing.period: 0.4
                }
            }
        ]
    }
}
