import QtQuick
import Lumavere
import Gallery
import ".."

// The header collapsed to its toolbar: the surface with plain buttons and the title. The
// timeline tab is long enough to scroll the header away whole.
GalleryColumn {
    property int gallerySettleMs: 1400
    readonly property var starlink: Fixtures.launch("ll2/launch_detailed_falcon9_starlink_6-99.json")
    LaunchDetailView {
        id: view
        anchors.fill: parent
        launch: starlink
        detailed: true
        tab: 1
    }
    // Once the tab has grown to its height.
    Binding {
        target: view.flickable
        property: "contentY"
        value: 420
        when: view.flickable.contentHeight >= 420 + view.flickable.height
    }
}
