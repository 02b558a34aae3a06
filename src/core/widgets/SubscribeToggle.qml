import QtQuick
import Lumavere

// The round follow button of rows and tiles: a plus when not followed, a
// check on sky blue when followed.
Pressable {
    id: root

    property bool subscribed: false
    property real size: 36
    property string accessibleLabel
    // 0 = not followed, 1 = followed; eased out with a slight overshoot.
    property real look: subscribed ? 1 : 0

    pressedScale: 0.85
    implicitWidth: size
    implicitHeight: size
    Accessible.name: accessibleLabel ? accessibleLabel : (subscribed ? "Отписаться" : "Подписаться")
    Accessible.checkable: true
    Accessible.checked: subscribed

    Behavior on look { NumberAnimation { duration: 280; easing.type: Easing.OutBack } }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: AppPaletteX.mix(AppPaletteX.scheme.primaryContainer, AppPaletteX.scheme.primary, root.look)

        BoxShadow {
            z: -1
            color: AppPaletteX.withAlpha(AppPaletteX.scheme.primary, 0.35 * Math.max(0, Math.min(1, root.look)))
            radius: root.size / 2
            offsetY: 4
            blurRadius: 12
        }

        // The incoming icon grows in with a quarter-turn twist; the outgoing one the reverse.
        AppIcon {
            id: plus
            anchors.centerIn: parent
            name: "add"
            size: root.size * 0.55
            color: AppPaletteX.scheme.primary
        }
        AppIcon {
            id: check
            anchors.centerIn: parent
            name: "check"
            size: root.size * 0.55
            color: "white"
        }
    }

    state: subscribed ? "on" : "off"
    states: [
        State {
            name: "off"
            PropertyChanges { target: plus; scale: 1; rotation: 360 }
            PropertyChanges { target: check; scale: 0; rotation: 270 }
        },
        State {
            name: "on"
            PropertyChanges { target: plus; scale: 0; rotation: 270 }
            PropertyChanges { target: check; scale: 1; rotation: 360 }
        }
    ]
    transitions: [
        Transition {
            to: "on"
            NumberAnimation { target: check; properties: "scale,rotation"; duration: 260; easing.type: Easing.OutBack }
            NumberAnimation { target: plus; properties: "scale,rotation"; duration: 260; easing.type: Easing.InQuad }
        },
        Transition {
            to: "off"
            NumberAnimation { target: plus; properties: "scale,rotation"; duration: 260; easing.type: Easing.OutBack }
            NumberAnimation { target: check; properties: "scale,rotation"; duration: 260; easing.type: Easing.InQuad }
        }
    ]
}
