import QtQuick
import Lumavere
import Gallery
import ".."

// The Library's news feed: loading.
LibraryPage {
    anchors.fill: parent
    newsRows: rows.rows()
    FeedRows { id: rows; loading: true }
}
