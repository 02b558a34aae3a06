import QtQuick
import Lumavere

// A pill that opens an outside address in the desktop's browser. It reads
// its label, or else the address's host (without "www.").
Pressable {
    id: root

    property string url
    property string label
    property string iconName: "link"
    text: chipLabel.text
    LinkChipLabel { id: chipLabel; url: root.url; label: root.label }

    pressedScale: 0.95
    focusRadius: height / 2
    onClicked: Links.openExternal(root, root.url)
    implicitWidth: 12 + 14 + 6 + chipText.implicitWidth + 12
    implicitHeight: Math.max(14, chipText.implicitHeight) + 16
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: AppPaletteX.scheme.primaryContainer

        Rectangle {
            objectName: "hoverLayer"
            anchors.fill: parent
            radius: height / 2
            color: AppPaletteX.scheme.onPrimaryContainer
            opacity: root.hovered ? 0.08 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        Row {
            id: content
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            AppIcon {
                objectName: "icon"
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: 14
                color: AppPaletteX.scheme.onPrimaryContainer
            }
            AppText {
                id: chipText
                objectName: "text"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 24 - 14 - 6)
                text: root.text
                textStyle: AppPaletteX.text.labelSmall
                color: AppPaletteX.scheme.onPrimaryContainer
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
