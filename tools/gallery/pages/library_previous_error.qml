import QtQuick
import Lumavere
import Gallery
import ".."

// The Library's previous launches: error.
LibraryPage {
    anchors.fill: parent
    tab: 1
    previousRows: rows.rows()
    FeedRows { id: rows; error: "Сервис запусков временно недоступен" }
}
