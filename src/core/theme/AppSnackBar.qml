import QtQuick
import Lumavere

// Floating snack bar: white body-medium text on the theme's snack bar colour,
// radius 16. show(text) displays it for `timeout` ms.
Item {
    id: root

    property int timeout: 4000
    property string text

    // Its time is up and it fades out.
    signal dismissed()

    function show(message) {
        root.text = message;
        hideTimer.restart();
        root.state = "shown";
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: 16
    height: bar.height
    visible: opacity > 0
    opacity: 0
    z: 1000

    states: State {
        name: "shown"
        PropertyChanges { target: root; opacity: 1 }
    }
    transitions: Transition {
        NumberAnimation { property: "opacity"; duration: 200; easing.type: Easing.OutCubic }
    }

    Timer {
        id: hideTimer
        interval: root.timeout
        onTriggered: {
            root.state = "";
            root.dismissed();
        }
    }

    Rectangle {
        id: bar
        width: parent.width
        height: label.implicitHeight + 28
        radius: 16
        color: AppPaletteX.snackBarBackground

        AppText {
            id: label
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            text: root.text
            textStyle: AppPaletteX.text.bodyMedium
            color: "white"
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
        }
    }
}
