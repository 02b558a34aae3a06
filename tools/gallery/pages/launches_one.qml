import QtQuick
import Lumavere
import Gallery
import ".."

// One upcoming launch: the hero card alone.
GalleryColumn {
    readonly property var upcoming: Fixtures.launches("ll2/upcoming_normal_page1.json")
    LaunchesPageView {
        anchors.fill: parent
        launches: Fixtures.listModel("launch", [upcoming[1]])
        agencies: Fixtures.listModel("agency", [upcoming[1].provider])
        subscribedCount: 1
    }
}
