import QtQuick
import Lumavere
import Gallery
import ".."

// Ten launches scrolled to the end, so that «Показать ещё 3» is in view.
GalleryColumn {
    readonly property var upcoming: Fixtures.launches("ll2/upcoming_normal_page1.json")
    property int gallerySettleMs: 1400
    LaunchesPageView {
        id: view
        anchors.fill: parent
        launches: upcoming
        agencies: [upcoming[0].provider, upcoming[1].provider, upcoming[3].provider, upcoming[6].provider]
        selectedAbbrev: undefined
    }
    // Follows the list as its rows are laid out.
    Binding {
        target: view.flickable
        property: "contentY"
        value: Math.max(0, view.flickable.contentHeight - view.flickable.height)
    }
}
