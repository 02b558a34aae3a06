import QtQuick
import Lumavere

// The product mark: the orbit mark standing in for the "L", then "umavere".
Row {
    id: root

    property real size: 26

    Accessible.role: Accessible.Graphic
    Accessible.name: "Lumavere"

    OrbitMark {
        objectName: "orbitMark"
        width: 1.15 * root.size
        height: root.size
        inkColor: AppPaletteX.scheme.onSurface
        accentColor: AppPaletteX.skyBlue
        anchors.verticalCenter: parent.verticalCenter
    }
    AppText {
        text: "umavere"
        textStyle: AppPaletteX.text.titleLarge
        font.pixelSize: Math.round(0.95 * root.size)
        font.weight: Font.Medium
        font.letterSpacing: -0.5
        lineHeight: font.pixelSize
        anchors.verticalCenter: parent.verticalCenter
        Accessible.ignored: true
    }
}
