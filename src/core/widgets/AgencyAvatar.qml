import QtQuick
import Lumavere

// A round agency badge on the navy gradient: the logo when an address is
// given (even an empty one), else up to four letters of the abbreviation.
GradientBox {
    id: root

    property var logoUrl: undefined
    property string abbreviation
    property real size: 46
    readonly property bool hasLogo: logoUrl !== undefined && logoUrl !== null
    readonly property AvatarLetters letters: AvatarLetters { abbreviation: root.abbreviation }

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    startColor: AppPaletteX.navyTop
    endColor: AppPaletteX.navyBottom
    Accessible.role: Accessible.Graphic
    Accessible.name: abbreviation

    AppText {
        objectName: "abbreviation"
        visible: !root.hasLogo
        anchors.centerIn: parent
        text: root.letters.text
        textStyle: AppPaletteX.text.labelSmall
        color: "white"
    }

    // Inset by 16 % of the diameter, a contained logo stays inside the circle.
    AppImage {
        objectName: "logo"
        visible: root.hasLogo
        anchors.fill: parent
        anchors.margins: root.size * 0.16
        source: root.hasLogo ? root.logoUrl : ""
        fit: NetworkImage.Contain
        fallbackIcon: "domain"
    }
}
