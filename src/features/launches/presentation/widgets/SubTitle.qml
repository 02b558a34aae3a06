import QtQuick
import Lumavere

// The title of a detail section, 20 px below what comes before it and 10 px
// above its content, with an optional view at its right (the children).
Item {
    id: root

    property string title
    default property alias trailing: trailingHolder.data
    readonly property bool hasTrailing: trailingHolder.children.length > 0
    readonly property real rowHeight: Math.max(titleText.implicitHeight, trailingHolder.implicitHeight)

    implicitWidth: titleText.implicitWidth + trailingHolder.implicitWidth
    implicitHeight: 20 + rowHeight + 10

    AppText {
        id: titleText
        objectName: "title"
        y: 20 + (root.rowHeight - height) / 2
        width: root.width - trailingHolder.width
        text: root.title
        textStyle: AppPaletteX.text.titleMedium
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
    }

    Item {
        id: trailingHolder
        objectName: "trailing"
        anchors.right: parent.right
        y: 20 + (root.rowHeight - height) / 2
        implicitWidth: root.hasTrailing ? children[0].implicitWidth : 0
        implicitHeight: root.hasTrailing ? children[0].implicitHeight : 0
        width: implicitWidth
        height: implicitHeight
    }
}
