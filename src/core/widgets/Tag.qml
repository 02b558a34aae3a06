import QtQuick
import Lumavere

// A pill label: accent-coloured, light on a photo, or neutral.
Rectangle {
    id: root

    property string label
    property bool onImage: false
    property string iconName
    property var accentColor: undefined

    readonly property bool hasAccent: accentColor !== undefined && accentColor !== null
    readonly property color textColor: hasAccent ? accentColor
                                                 : onImage ? "white" : AppPaletteX.scheme.onSurface

    color: hasAccent ? AppPaletteX.withAlpha(accentColor, 0.12)
                     : onImage ? AppPaletteX.withAlpha("white", 0.18) : AppPaletteX.palette.surfaceMuted
    radius: height / 2
    readonly property real iconSpace: iconName ? 13 + 4 : 0

    implicitWidth: iconSpace + label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 12

    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.iconName ? 4 : 0

        AppIcon {
            visible: !!root.iconName
            name: root.iconName
            size: 13
            color: root.textColor
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            id: label
            text: root.label
            textStyle: AppPaletteX.text.labelSmall
            color: root.textColor
            maximumLineCount: 1
            elide: Text.ElideRight
            width: Math.min(implicitWidth, root.width - 20 - root.iconSpace)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
