import QtQuick
import Lumavere

// One fact of the broadcast: an icon, a value and what it means.
Column {
    id: root

    property string icon
    property string value
    property string caption
    property var accent: undefined
    readonly property bool hasAccent: accent !== undefined && accent !== null

    spacing: 4

    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: root.icon
        size: 20
        color: root.hasAccent ? root.accent : AppPaletteX.palette.textMuted
    }
    AppText {
        objectName: "statValue"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.value
        textStyle: AppPaletteX.text.titleSmall
        color: root.hasAccent ? root.accent : textStyle.color
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    AppText {
        objectName: "statCaption"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.caption
        textStyle: AppPaletteX.text.labelSmall
        color: AppPaletteX.palette.textMuted
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
