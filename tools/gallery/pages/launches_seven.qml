import QtQuick
import Lumavere
import Gallery
import ".."

// Seven launches, scrolled to the rows: six rows and no "show more".
GalleryColumn {
    readonly property var upcoming: Fixtures.launches("ll2/upcoming_normal_page1.json")
    property int gallerySettleMs: 1400
    LaunchesPageView {
        id: view
        anchors.fill: parent
        launches: Fixtures.listModel("launch", upcoming.slice(0, 7))
        agencies: Fixtures.listModel("agency", [upcoming[0].provider, upcoming[1].provider, upcoming[3].provider])
        Component.onCompleted: {
            flickable.followsTop = false;
            flickable.contentY = flickable.originY + 420;
        }
    }
}
