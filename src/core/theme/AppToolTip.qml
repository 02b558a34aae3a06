import QtQuick
import QtQuick.Templates as T
import Lumavere

// The tooltip of our controls: a dark rounded box under its owner with plain text. Plain,
// because tooltips repeat names from the services, and the platform style's tooltip would
// show them in the automatic text format, obeying their markup.
T.ToolTip {
    id: tip

    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height + 6 : 0
    padding: 0
    topPadding: 6
    bottomPadding: 6
    leftPadding: 10
    rightPadding: 10
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    contentItem: AppText {
        text: tip.text
        textStyle: AppPaletteX.text.bodySmall
        color: "white"
    }
    background: Rectangle {
        radius: 8
        color: AppPaletteX.snackBarBackground
    }
}
