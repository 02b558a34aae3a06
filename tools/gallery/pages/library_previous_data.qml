import QtQuick
import Lumavere
import Gallery
import ".."

// The Library's previous launches: data.
LibraryPage {
    anchors.fill: parent
    tab: 1
    previousRows: rows.rows()
    FeedRows { id: rows; records: Fixtures.launches("ll2/launches_list_normal_oldest_page1.json") }
}
