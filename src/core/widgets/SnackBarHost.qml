import QtQuick
import Lumavere

// Holds a screen's content and floats snack bars over it, no wider than the content
// column. Views below it reach it with SnackBars.show(item, text). A message waits for the
// one on show to finish, unless it is to replace it.
Item {
    id: root

    readonly property bool isSnackBarHost: true
    // The message on show, "" when none is.
    readonly property string message: bar.state === "shown" ? bar.text : ""
    default property alias content: body.data
    // Messages waiting for the bar, oldest first: {text, timeout}.
    property var waiting: []

    // `timeout` in ms, 4 s when not given. With `replace` the message on show gives way at once.
    function showSnackBar(text, timeout, replace) {
        const entry = { text: text, timeout: timeout > 0 ? timeout : 4000 };
        if (replace || (bar.state !== "shown" && !nextTimer.running && waiting.length === 0))
            present(entry);
        else
            waiting = waiting.concat([entry]);
    }
    function present(entry) {
        nextTimer.stop();
        bar.timeout = entry.timeout;
        bar.show(entry.text);
    }

    // The next message comes once the last one has faded out.
    Timer {
        id: nextTimer
        interval: 220
        onTriggered: {
            if (root.waiting.length === 0)
                return;
            const next = root.waiting[0];
            root.waiting = root.waiting.slice(1);
            root.present(next);
        }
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
            onDismissed: if (root.waiting.length > 0) nextTimer.restart()
        }
    }
}
