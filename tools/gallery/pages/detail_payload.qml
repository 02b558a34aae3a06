import QtQuick
import Lumavere
import Gallery
import ".."

// The payload tab: payloads, the booster and its landing, the rocket's figures.
GalleryColumn {
    property int gallerySettleMs: 1400
    readonly property var upcoming: Fixtures.launches("ll2/upcoming_normal_page1.json")
    readonly property var past: Fixtures.launches("ll2/launches_list_normal_oldest_page1.json")
    readonly property var starlink: Fixtures.launch("ll2/launch_detailed_falcon9_starlink_6-99.json")
    LaunchDetailView {
        anchors.fill: parent
        launch: starlink
        detailed: true
        tab: 2
        Component.onCompleted: flickable.contentY = 300
    }
}
