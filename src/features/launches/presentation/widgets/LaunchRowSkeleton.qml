import QtQuick
import Lumavere

// A launch row's placeholder: picture, three lines and the toggle's circle.
Item {
    implicitWidth: 360
    implicitHeight: 12 + 60 + 12

    Row {
        x: 16
        y: 12
        spacing: 14
        SkeletonBox { width: 60; height: 60; radius: 14 }
        Column {
            spacing: 8
            SkeletonLine { width: 180; height: 14 }
            SkeletonLine { width: 120; height: 11 }
            SkeletonLine { width: 150; height: 11 }
        }
    }
    SkeletonBox {
        x: parent.width - 16 - width
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: 18
    }
}
