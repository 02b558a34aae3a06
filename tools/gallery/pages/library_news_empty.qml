import QtQuick
import Lumavere
import Gallery
import ".."

// The Library's news feed: empty.
LibraryPage {
    anchors.fill: parent
    newsRows: rows.rows()
    FeedRows { id: rows;  }
}
