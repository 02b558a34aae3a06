import QtQuick
import Lumavere

// The search screen in the shell's column (centred at 560 in a wide window), showing the
// results for `query` when one is given.
Item {
    property string query
    property alias page: page

    SearchPage {
        id: page
        width: parent.width > 720 ? 560 : parent.width
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        Component.onCompleted: if (parent.query) search(parent.query)
    }
}
