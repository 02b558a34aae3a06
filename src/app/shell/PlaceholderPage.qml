import QtQuick
import Lumavere

// Stands in a route until its screen exists.
Rectangle {
    property string title
    color: AppPaletteX.pageBackground

    AppText {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 20
        text: parent.title
        textStyle: AppPaletteX.text.headlineSmall
    }
}
