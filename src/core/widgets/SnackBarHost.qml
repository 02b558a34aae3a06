import QtQuick
import Lumavere

// Holds a screen's content and floats snack bars over it, no wider than the content
// column. Views below it reach it with SnackBars.show(item, text); a new message replaces
// the one on show.
Item {
    id: root

    readonly property bool isSnackBarHost: true
    // The message on show, "" when none is.
    readonly property string message: bar.state === "shown" ? bar.text : ""
    default property alias content: body.data

    // `timeout` in ms, 4 s when not given.
    function showSnackBar(text, timeout) {
        bar.timeout = timeout > 0 ? timeout : 4000;
        bar.show(text);
    }

    Item {
        id: body
        anchors.fill: parent
    }

    Item {
        width: Math.min(root.width, 560)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        z: 1000

        AppSnackBar {
            id: bar
            objectName: "snackBar"
        }
    }
}
