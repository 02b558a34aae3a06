import QtQuick
import Lumavere
import Gallery

// Edge cases: live launch, no image/provider/mission/pad, pad without
// location, past launches with their status, and the skeletons.
Item {
    readonly property var past: Fixtures.launches("ll2/launches_list_normal_oldest_page1.json")
    readonly property var bare: Fixtures.launch("cards/launch_bare.json")
    readonly property var live: Fixtures.launch("cards/launch_live.json")
    readonly property var noLocation: Fixtures.launch("cards/launch_pad_without_location.json")
    implicitHeight: column.implicitHeight

    Column {
        id: column
        padding: 20
        spacing: 12
        width: Math.min(parent.width, 560)
        anchors.horizontalCenter: parent.horizontalCenter

        HeroLaunchCard { width: column.width - 40; launch: live }
        HeroLaunchCard { width: column.width - 40; launch: bare }
        LaunchRow { width: column.width - 40; launch: bare }
        LaunchRow { width: column.width - 40; launch: noLocation }
        LaunchRow { width: column.width - 40; launch: past[0]; showStatus: true }
        LaunchRow { width: column.width - 40; launch: live; showStatus: true }
        SkeletonShimmer {
            width: column.width - 40
            height: skeletons.height
            Column {
                id: skeletons
                width: parent.width
                spacing: 12
                HeroLaunchCardSkeleton { width: parent.width }
                LaunchRowSkeleton { width: parent.width }
            }
        }
    }
}
