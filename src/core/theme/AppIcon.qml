import QtQuick
import Lumavere

// A glyph of the bundled "Material Icons" font, chosen by its ligature name.
Text {
    property string name
    property real size: 24
    // "" (filled), "Outlined" or "Round": the bundled styles of the icon set.
    property string variant: ""

    text: name
    color: AppPaletteX.scheme.onSurface
    font.family: variant ? "Material Icons " + variant : "Material Icons"
    font.pixelSize: Math.round(size)
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
