import QtQuick
import QtQuick.Templates as T
import Lumavere

// Filled button: sky blue, white title-medium text, at least 54 high, radius 16.
T.Button {
    id: control

    property color color: AppPaletteX.scheme.primary

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(54, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 24
    rightPadding: 24
    opacity: enabled ? 1 : 0.38

    contentItem: AppText {
        text: control.text
        textStyle: AppPaletteX.text.titleMedium
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 16
        color: control.down ? Qt.darker(control.color, 1.1)
                            : control.hovered ? Qt.lighter(control.color, 1.08) : control.color
        border.width: control.visualFocus ? 2 : 0
        border.color: AppPaletteX.scheme.onSurface
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor; enabled: control.enabled }
}
