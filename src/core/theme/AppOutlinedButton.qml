import QtQuick
import QtQuick.Templates as T
import Lumavere

// Outlined button: ink title-small text, 1 px hairline, radius 16, at least 48 high.
// An optional leading icon (iconName, iconSize).
T.Button {
    id: control

    property string iconName
    property real iconSize: 18
    property real minimumHeight: 48

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(minimumHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 24
    rightPadding: 24
    spacing: 8
    opacity: enabled ? 1 : 0.38

    // The icon and the label stand together in the middle, however wide the button is.
    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Row {
            id: label
            anchors.centerIn: parent
            spacing: control.iconName ? control.spacing : 0
            AppIcon {
                visible: !!control.iconName
                name: control.iconName
                size: control.iconSize
                color: AppPaletteX.scheme.onSurface
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                text: control.text
                textStyle: AppPaletteX.text.titleSmall
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: 16
        color: control.down ? AppPaletteX.palette.surfaceMuted
                            : control.hovered ? AppPaletteX.withAlpha(AppPaletteX.palette.surfaceMuted, 0.6) : "transparent"
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? AppPaletteX.scheme.primary : AppPaletteX.palette.border
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor; enabled: control.enabled }
}
