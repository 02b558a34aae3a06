import ".."

// Both sections with data (the double answers every search with the same lists).
SearchFrame {
    property int gallerySettleMs: 1500
    query: "Starlink"
}
