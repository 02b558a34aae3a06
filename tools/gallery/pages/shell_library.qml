import ".."

GalleryShell { location: "/library" }
