import QtQuick
import Lumavere
import ".."

// No upcoming launch at all: the empty view, no chips.
GalleryColumn {
    LaunchesPageView { anchors.fill: parent }
}
