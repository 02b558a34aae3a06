import QtQuick
import Lumavere

// The frame both state views share: 32 px at the sides, 24 (compact) or 48
// above and below, a centred column that fades and rises in when first shown,
// led by a 64 px circle holding an icon.
Item {
    id: root

    property bool compact: false
    property color circleColor
    property string iconName
    // The icon's style: "" (filled), "Outlined" or "Round".
    property string iconVariant: ""
    property color iconColor
    default property alias content: column.data

    readonly property real verticalSpace: compact ? 24 : 48

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 2 * verticalSpace

    Column {
        id: column
        objectName: "stateColumn"
        x: 32
        width: root.width - 64
        y: root.verticalSpace + entry.slide * height
        opacity: entry.opacity
        spacing: 0

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: root.circleColor
            AppIcon {
                anchors.centerIn: parent
                name: root.iconName
                variant: root.iconVariant
                size: 28
                color: root.iconColor
            }
        }
    }

    QtObject {
        id: entry
        property real opacity: 0
        property real slide: 0.05
    }
    ParallelAnimation {
        running: true
        NumberAnimation { target: entry; property: "opacity"; from: 0; to: 1; duration: 300 }
        NumberAnimation { target: entry; property: "slide"; from: 0.05; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }
}
