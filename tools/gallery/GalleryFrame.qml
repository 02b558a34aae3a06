import QtQuick
import Lumavere

// Hosts one gallery page on the page background.
Rectangle {
    id: frame

    property url page
    property int viewWidth: 400
    readonly property string error: loader.status === Loader.Error ? "cannot load " + page : ""
    readonly property string pageNow: loader.item && loader.item.galleryNow !== undefined ? loader.item.galleryNow : ""
    readonly property int pageSettleMs: loader.item && loader.item.gallerySettleMs !== undefined ? loader.item.gallerySettleMs : 0

    color: AppPaletteX.pageBackground

    Loader {
        id: loader
        anchors.fill: parent
        source: frame.page
    }
}
