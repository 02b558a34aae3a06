import QtQuick
import Lumavere

// The bordered surface of cards: surface colour, 1 px hairline, rounded
// corners, optional drop shadow, content inside the given padding.
Item {
    id: root

    property real radius: 24
    property bool elevated: false
    property real shadowBlur: 24
    property bool clipContent: false
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    default property alias content: inner.data

    implicitWidth: (inner.children.length > 0 ? inner.children[0].implicitWidth : 0) + leftPadding + rightPadding
    implicitHeight: (inner.children.length > 0 ? inner.children[0].implicitHeight : 0) + topPadding + bottomPadding

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: root.radius
        color: AppPaletteX.scheme.surface

        BoxShadow {
            z: -1
            visible: root.elevated
            color: AppPaletteX.palette.shadow
            radius: root.radius
            offsetY: 8
            blurRadius: root.shadowBlur
        }
    }

    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding
        clip: root.clipContent
    }

    // The hairline is drawn over the content so clipped pictures keep their edge.
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: AppPaletteX.palette.border
    }
}
