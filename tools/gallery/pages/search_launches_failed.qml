import QtQuick
import ".."
import Gallery

// The launch search failed, the news search answered.
SearchFrame {
    property int gallerySettleMs: 1500
    query: "Falcon 9"
    Component.onCompleted: Services.answer("/2.3.0/launches/", 503)
}
