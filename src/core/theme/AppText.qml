import QtQuick
import Lumavere

// A text in one of the theme's styles. Instances may still override colour,
// font.pixelSize, font.weight or lineHeight. Its box is lines × lineHeight even
// when lineHeight is below the font's natural line height.
// Plain text always: most texts come from the services, and a text shown in Qt's default
// automatic format would obey their markup (draw links, fetch the address of an <img>).
Text {
    property var textStyle: AppPaletteX.text.bodyMedium

    textFormat: Text.PlainText
    font.family: textStyle.font.family
    font.pixelSize: textStyle.font.pixelSize
    font.weight: textStyle.font.weight
    font.letterSpacing: textStyle.font.letterSpacing
    color: textStyle.color
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.round(textStyle.height * font.pixelSize)
    topPadding: TextLineBox.topPadding(font, lineHeight)
    bottomPadding: TextLineBox.bottomPadding(font, lineHeight)
    verticalAlignment: Text.AlignVCenter
}
