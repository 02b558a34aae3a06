import ".."

GalleryShell { location: "/launches" }
