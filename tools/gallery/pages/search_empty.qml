import QtQuick
import ".."
import Gallery

// Neither service found anything.
SearchFrame {
    property int gallerySettleMs: 1200
    query: "Zzyzx"
    Component.onCompleted: {
        Services.answer("/2.3.0/launches/", 200)
        Services.answer("/v4/articles/", 200)
    }
}
