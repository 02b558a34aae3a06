import QtQuick
import Lumavere

// One line of text whose digits sit in equal-width cells, as tabular figures do, so
// values such as «T-00:10:00» and «T+11:11:11» are equally wide and line up.
Row {
    id: root

    property string text
    property var textStyle: AppPaletteX.text.labelMedium
    property color color: textStyle.color
    readonly property font font: probe.font

    Text {
        id: probe
        visible: false
        font.family: root.textStyle.font.family
        font.pixelSize: root.textStyle.font.pixelSize
        font.weight: root.textStyle.font.weight
        font.letterSpacing: root.textStyle.font.letterSpacing
    }
    FontMetrics {
        id: metrics
        font: probe.font
    }
    readonly property real digitWidth: {
        let widest = 0;
        for (let d = 0; d < 10; ++d)
            widest = Math.max(widest, metrics.advanceWidth(String(d)));
        return widest;
    }

    Repeater {
        model: root.text.length
        delegate: Text {
            required property int index
            readonly property string glyph: root.text.charAt(index)
            text: glyph
            width: glyph >= "0" && glyph <= "9" ? root.digitWidth : implicitWidth
            horizontalAlignment: Text.AlignHCenter
            color: root.color
            font: probe.font
            Accessible.ignored: true
        }
    }
}
