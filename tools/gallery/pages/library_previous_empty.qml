import QtQuick
import Lumavere
import Gallery
import ".."

// The Library's previous launches: empty.
LibraryPage {
    anchors.fill: parent
    tab: 1
    previousRows: rows.rows()
    FeedRows { id: rows;  }
}
