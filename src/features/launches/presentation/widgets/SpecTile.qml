import QtQuick
import Lumavere

// A label over a value on a muted box: one characteristic of a rocket, a
// mission or an agency.
Rectangle {
    id: root

    property string label
    property string value

    implicitWidth: 24 + Math.max(labelText.implicitWidth, valueText.implicitWidth)
    implicitHeight: texts.implicitHeight + 20
    radius: 14
    color: AppPaletteX.palette.surfaceMuted

    Column {
        id: texts
        x: 12
        y: 10
        width: root.width - 24
        spacing: 4

        AppText {
            id: labelText
            objectName: "label"
            width: parent.width
            text: root.label
            textStyle: AppPaletteX.text.labelSmall
            color: AppPaletteX.palette.textMuted
            wrapMode: Text.Wrap
        }
        AppText {
            id: valueText
            objectName: "value"
            width: parent.width
            text: root.value
            textStyle: AppPaletteX.text.titleSmall
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
