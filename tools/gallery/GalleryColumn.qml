import QtQuick

// The content column of the window: the full width up to 720, centred at 560 beyond.
Item {
    default property alias content: column.data
    anchors.fill: parent

    Item {
        id: column
        width: parent.width > 720 ? 560 : parent.width
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
