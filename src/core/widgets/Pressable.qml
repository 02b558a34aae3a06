import QtQuick
import Lumavere

// Scales its content while pressed. Without a tap callback it handles no
// gestures at all and is not a button. With one, it is also a desktop button:
// a pointing hand and `hovered` under the mouse, reached with Tab and pressed
// with Enter or Space, with a focus ring while it has the keyboard focus.
Item {
    id: root

    property var tapCallback: null
    property real pressedScale: 0.96
    // Corner radius of the focus ring, to follow the shape of the content.
    property real focusRadius: 0
    // When set, a press held long enough (see `held`) is no tap on release.
    property bool holdCancelsTap: false
    readonly property bool interactive: typeof tapCallback === "function"
    // Cleared as soon as the pointer slides off; a release there is no tap.
    readonly property bool pressed: interactive && mouse.containsPress
    readonly property bool hovered: interactive && mouse.containsMouse
    default property alias content: holder.data

    // The pointer stayed down on the view (a long press).
    signal held()

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0
    activeFocusOnTab: interactive

    Accessible.role: interactive ? Accessible.Button : Accessible.NoRole
    Accessible.focusable: interactive
    Accessible.onPressAction: if (interactive) root.tapCallback()

    Keys.onPressed: (event) => {
        if (!root.interactive || event.isAutoRepeat)
            return;
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true;
            root.tapCallback();
        }
    }

    // Beneath the content, so controls inside it (a toggle) take their own taps.
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.interactive
        hoverEnabled: root.interactive
        cursorShape: root.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapCallback()
        onPressAndHold: (event) => {
            // Not accepted: the release still counts as a tap.
            event.accepted = root.holdCancelsTap;
            root.held();
        }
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

    Rectangle {
        objectName: "focusRing"
        visible: root.activeFocus
        anchors.fill: holder
        anchors.margins: -3
        radius: root.focusRadius > 0 ? root.focusRadius + 3 : 0
        color: "transparent"
        border.width: 2
        border.color: AppPaletteX.scheme.primary
        scale: holder.scale
    }
}
