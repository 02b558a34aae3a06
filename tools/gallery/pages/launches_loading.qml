import QtQuick
import Lumavere
import ".."

// The launches screen while the first list loads.
GalleryColumn {
    LaunchesPageView { anchors.fill: parent; loading: true }
}
