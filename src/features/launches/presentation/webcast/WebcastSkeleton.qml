import QtQuick
import Lumavere

// Stands in for the header, the title, the player and the tabs until a launch is known.
SkeletonShimmer {
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 12

        SkeletonLine { width: 220; height: 24 }
        SkeletonLine { width: 180; height: 14 }
        SkeletonBox { width: parent.width; height: 200; radius: 20 }
        SkeletonBox { width: parent.width; height: 44; radius: 22 }
    }
}
