import QtQuick
import Lumavere
import Gallery
import ".."

// The header collapsed to its toolbar: plain buttons and the title.
GalleryColumn {
    property int gallerySettleMs: 1400
    readonly property var upcoming: Fixtures.launches("ll2/upcoming_normal_page1.json")
    readonly property var past: Fixtures.launches("ll2/launches_list_normal_oldest_page1.json")
    readonly property var starlink: Fixtures.launch("ll2/launch_detailed_falcon9_starlink_6-99.json")
    LaunchDetailView {
        anchors.fill: parent
        launch: starlink
        detailed: true
        Component.onCompleted: flickable.contentY = 420
    }
}
