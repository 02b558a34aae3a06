import QtQuick
import ".."
import Gallery

// The news search failed, the launch search answered (with two launches, so the news
// section shows under them).
SearchFrame {
    property int gallerySettleMs: 1500
    query: "Sputnik"
    Component.onCompleted: {
        Services.answer("/2.3.0/launches/", 200, "ll2/launches_list_normal_oldest_page1.json")
        Services.answer("/v4/articles/", 503)
    }
}
