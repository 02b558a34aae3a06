import ".."

GalleryShell { location: "/profile" }
