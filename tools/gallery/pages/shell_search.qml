import ".."

GalleryShell { location: "/search" }
