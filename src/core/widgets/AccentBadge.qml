import QtQuick
import Lumavere

// A pill filled with a colour, holding a white small label.
Rectangle {
    id: root

    property string label

    radius: height / 2
    implicitWidth: text.implicitWidth + 20
    implicitHeight: text.implicitHeight + 12

    AppText {
        id: text
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 20)
        text: root.label
        textStyle: AppPaletteX.text.labelSmall
        color: "white"
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
