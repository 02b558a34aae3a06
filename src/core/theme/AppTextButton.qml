import QtQuick
import QtQuick.Templates as T
import Lumavere

// Text button: sky-blue label-large text on no background.
T.Button {
    id: control

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12

    contentItem: AppText {
        text: control.text
        textStyle: AppPaletteX.text.labelLarge
        color: AppPaletteX.scheme.primary
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 20
        color: AppPaletteX.scheme.primary
        opacity: control.down ? 0.12 : 0
    }
}
