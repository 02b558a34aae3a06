import ".."

GalleryShell { location: "/subscriptions" }
