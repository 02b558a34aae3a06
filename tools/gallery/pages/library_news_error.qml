import QtQuick
import Lumavere
import Gallery
import ".."

// The Library's news feed: error.
LibraryPage {
    anchors.fill: parent
    newsRows: rows.rows()
    FeedRows { id: rows; error: "Нет соединения с интернетом" }
}
