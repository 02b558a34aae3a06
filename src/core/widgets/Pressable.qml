import QtQuick
import QtQuick.Templates as T
import Lumavere

// A surface that scales its content while pressed. While `interactive` it is a desktop button,
// Qt's own: `clicked` when pressed, a pointing hand and `hovered` under the mouse, reached with
// Tab and pressed with Enter or Space, a focus ring while it has the keyboard focus, and a
// button to a screen reader. Not interactive, it is none of these and takes no click, while
// controls inside it (a toggle) keep their own.
T.AbstractButton {
    id: root

    property bool interactive: true
    property real pressedScale: 0.96
    // Corner radius of the focus ring, to follow the shape of the content.
    property real focusRadius: 0
    // When set, a press held long enough (see `held`) is no click on release.
    property bool holdCancelsTap: false
    default property alias content: holder.data

    // The pointer stayed down on the view (a long press).
    signal held()

    // A long press that does not cancel the click still clicks on release.
    property bool heldDown: false

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: interactive

    Accessible.role: interactive ? Accessible.Button : Accessible.NoRole
    Accessible.focusable: interactive

    Keys.onReturnPressed: (event) => root.pressFromKeyboard(event)
    Keys.onEnterPressed: (event) => root.pressFromKeyboard(event)
    function pressFromKeyboard(event) {
        if (!root.interactive || event.isAutoRepeat)
            return;
        event.accepted = true;
        root.clicked();
    }

    onPressAndHold: {
        heldDown = !holdCancelsTap;
        held();
    }
    // Released over the surface (a press that slid off ends in `canceled` instead).
    onReleased: {
        if (heldDown)
            clicked();
        heldDown = false;
    }
    onCanceled: heldDown = false

    HoverHandler {
        enabled: root.interactive
        cursorShape: Qt.PointingHandCursor
    }

    // Not interactive, the surface keeps the pointer from the button; the content lies above,
    // so a control inside still takes its own presses.
    MouseArea {
        anchors.fill: parent
        enabled: !root.interactive
    }

    Item {
        id: holder
        objectName: "pressableContent"
        anchors.fill: parent

        // One transition per direction, so each change runs with its own curve:
        // pressing eases in quickly; releasing springs back with a small overshoot.
        states: State {
            name: "pressed"
            when: root.interactive && root.pressed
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
        visible: root.activeFocus && root.interactive
        anchors.fill: holder
        anchors.margins: -3
        radius: root.focusRadius > 0 ? root.focusRadius + 3 : 0
        color: "transparent"
        border.width: 2
        border.color: AppPaletteX.scheme.primary
        scale: holder.scale
    }
}
