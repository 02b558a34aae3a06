import QtQuick
import Lumavere

// A picture from the network: a skeleton box while it loads, a fade-in when
// it arrives, and the navy fallback with an icon when there is no usable
// address or loading fails.
Item {
    id: root

    property string source
    property int fit: NetworkImage.Cover
    property string fallbackIcon: "rocket_launch"
    property real radius: 0
    property real topLeftRadius: -1
    property real topRightRadius: -1
    property real bottomRightRadius: -1
    property real bottomLeftRadius: -1
    readonly property bool usable: imageAddress.loadable
    ImageAddress { id: imageAddress; address: root.source }
    readonly property int status: image.status

    component Fallback: GradientBox {
        property string iconName
        startColor: AppPaletteX.navyTop
        endColor: AppPaletteX.navyBottom
        radius: root.radius
        topLeftRadius: root.topLeftRadius
        topRightRadius: root.topRightRadius
        bottomRightRadius: root.bottomRightRadius
        bottomLeftRadius: root.bottomLeftRadius

        AppIcon {
            anchors.centerIn: parent
            name: parent.iconName
            size: 32
            color: AppPaletteX.withAlpha("white", 0.35)
        }
    }

    SkeletonBox {
        id: placeholder
        anchors.fill: parent
        radius: Math.max(12, root.radius)
        visible: opacity > 0
        opacity: image.status === NetworkImage.Loading ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
    }

    NetworkImage {
        id: image
        objectName: "networkImage"
        anchors.fill: parent
        source: root.usable ? root.source : ""
        fit: root.fit
        radius: root.radius
        topLeftRadius: root.topLeftRadius
        topRightRadius: root.topRightRadius
        bottomRightRadius: root.bottomRightRadius
        bottomLeftRadius: root.bottomLeftRadius
        opacity: status === NetworkImage.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.InQuad } }
    }

    Fallback {
        objectName: "fallback"
        anchors.fill: parent
        iconName: root.fallbackIcon
        visible: !root.usable || image.status === NetworkImage.Error
    }
}
