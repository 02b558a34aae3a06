import QtQuick
import Lumavere
import Gallery
import ".."

// A chosen provider with no launch left after a refresh.
GalleryColumn {
    readonly property var upcoming: Fixtures.launches("ll2/upcoming_normal_page1.json")
    LaunchesPageView {
        anchors.fill: parent
        agencies: Fixtures.listModel("agency", [upcoming[0].provider, upcoming[1].provider, upcoming[3].provider])
        selectedAbbrev: upcoming[3].provider.abbrev
    }
}
