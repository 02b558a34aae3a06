import QtQuick
import Lumavere

// A launch status: a small dot and the status name, both in the status colour.
Item {
    id: root

    property var status
    readonly property color statusColor: status ? tone.color : AppPaletteX.palette.textMuted
    LaunchStatusTone { id: tone; status: root.status; scheme: AppPaletteX.scheme }

    implicitWidth: 6 + 6 + name.implicitWidth
    implicitHeight: name.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: name.text

    Row {
        spacing: 6
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            objectName: "dot"
            width: 6
            height: 6
            radius: 3
            color: root.statusColor
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            id: name
            text: root.status ? root.status.name : ""
            textStyle: AppPaletteX.text.labelSmall
            color: root.statusColor
            maximumLineCount: 1
            elide: Text.ElideRight
            width: Math.min(implicitWidth, root.width - 12)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
