import QtQuick
import Lumavere

// One data source: its icon, name and what it supplies; opens the source's public page.
Pressable {
    id: root

    property string iconName
    property string title
    property string line
    property string address

    pressedScale: 1
    focusRadius: 14
    onClicked: Links.openExternal(root, root.address)
    Accessible.name: title

    Item {
        implicitHeight: Math.max(40, texts.implicitHeight) + 12
        width: root.width

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: AppPaletteX.scheme.primary
            opacity: root.pressed ? 0.12 : root.hovered ? 0.05 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        Rectangle {
            id: badge
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 12
            color: AppPaletteX.scheme.primaryContainer
            AppIcon {
                anchors.centerIn: parent
                name: root.iconName
                size: 20
                color: AppPaletteX.scheme.primary
            }
        }
        Column {
            id: texts
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: openIcon.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                text: root.title
                textStyle: AppPaletteX.text.titleSmall
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                text: root.line
                textStyle: AppPaletteX.text.bodySmall
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        AppIcon {
            id: openIcon
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "open_in_new"
            size: 16
            color: AppPaletteX.palette.textMuted
        }
    }
}
