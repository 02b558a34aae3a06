import QtQuick
import Lumavere

// One cell of the detail summary: an icon, a caption and a value below it.
Item {
    id: root

    property string icon
    property string caption
    property string value
    // Optional; the value keeps its style's colour without one.
    property var valueColor: undefined

    implicitWidth: 26 + Math.max(captionText.implicitWidth, valueText.implicitWidth)
    implicitHeight: Math.max(18, texts.implicitHeight)

    AppIcon {
        objectName: "icon"
        name: root.icon
        size: 18
        color: AppPaletteX.palette.textMuted
    }

    Column {
        id: texts
        x: 26
        width: root.width - x
        spacing: 2

        AppText {
            id: captionText
            objectName: "caption"
            width: parent.width
            text: root.caption
            textStyle: AppPaletteX.text.labelSmall
            color: AppPaletteX.palette.textMuted
            wrapMode: Text.Wrap
        }
        AppText {
            id: valueText
            objectName: "value"
            width: parent.width
            text: root.value
            textStyle: AppPaletteX.text.labelMedium
            color: root.valueColor !== undefined && root.valueColor !== null ? root.valueColor : textStyle.color
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
