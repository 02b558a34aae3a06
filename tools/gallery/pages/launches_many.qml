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
        launches: Fixtures.listModel("launch", upcoming)
        agencies: Fixtures.listModel("agency", [upcoming[0].provider, upcoming[1].provider, upcoming[3].provider, upcoming[6].provider])
        selectedAbbrev: undefined
    }
    // Follows the list to its end as its rows are laid out.
    Connections {
        target: view.flickable
        function onContentHeightChanged() {
            view.flickable.followsTop = false;
            view.flickable.positionViewAtEnd();
        }
    }
}
