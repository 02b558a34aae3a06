import QtQuick
import Lumavere

// Hosts one gallery page on the page background, at the window's width. A page that is
// taller than the window says so with its implicit height, and the window grows to it.
Rectangle {
    id: frame

    property url page
    property int viewWidth: 400
    readonly property string error: loader.status === Loader.Error ? "cannot load " + page : ""
    readonly property string pageNow: loader.item && loader.item.galleryNow !== undefined ? loader.item.galleryNow : ""
    readonly property int pageSettleMs: loader.item && loader.item.gallerySettleMs !== undefined ? loader.item.gallerySettleMs : 0
    readonly property real contentHeight: loader.item ? loader.item.implicitHeight : 0

    color: AppPaletteX.pageBackground

    Loader {
        id: loader
        width: frame.width
        height: frame.height
        source: frame.page
    }
}
