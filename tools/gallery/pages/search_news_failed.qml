import QtQuick
import ".."
import Gallery

// The news search failed, the launch search answered. Tall enough to show the news
// section under the launches.
SearchFrame {
    property int gallerySettleMs: 1500
    implicitHeight: 1900
    query: "Falcon 9"
    Component.onCompleted: Services.answer("/v4/articles/", 503)
}
