import QtQuick
import Lumavere
import Gallery
import ".."

// The top of the screen with a chip selected and a subscription (the bell's dot).
GalleryColumn {
    readonly property var upcoming: Fixtures.launches("ll2/upcoming_normal_page1.json")
    property int gallerySettleMs: 1000
    LaunchesPageView {
        anchors.fill: parent
        launches: Fixtures.listModel("launch", upcoming.filter(function(l) { return l.provider && l.provider.abbrev === upcoming[1].provider.abbrev }))
        agencies: Fixtures.listModel("agency", [upcoming[0].provider, upcoming[1].provider, upcoming[3].provider, upcoming[6].provider])
        selectedAbbrev: upcoming[1].provider.abbrev
        subscribedCount: 2
    }
}
