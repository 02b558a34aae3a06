import QtQuick
import Lumavere
import Gallery
import ".."

// The Library's news feed: data.
LibraryPage {
    anchors.fill: parent
    newsRows: rows.rows()
    FeedRows { id: rows; records: Fixtures.articles("snapi/articles_latest.json") }
}
