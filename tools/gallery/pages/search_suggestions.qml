import ".."

// Nothing typed yet: the popular queries and the hint.
SearchFrame {
    property int gallerySettleMs: 1200
}
