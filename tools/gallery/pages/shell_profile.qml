import ".."

// A fresh store: nothing followed, reminders on with 10 minutes, and (the gallery has no
// reminder facility) the line saying reminders cannot be delivered here.
GalleryShell {
    property int gallerySettleMs: 1300
    location: "/profile"
}
