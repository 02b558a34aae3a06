import QtQuick
import Lumavere
import Gallery

// The webcast tabs' own states: no updates yet, no related news, and the related news
// failing to load.
Item {
    property int gallerySettleMs: 1500

    function launchWith(id, name) {
        return Fixtures.launchFrom({ id: id, name: name, net: "2026-01-12T08:30:00Z",
                                     status: { abbrev: "Go", name: "Go for Launch" },
                                     vid_urls: [{ url: "https://video.example/1", title: "Трансляция" }],
                                     updates: [] })
    }

    Component.onCompleted: {
        Services.answer("/v4/articles/?launch=g-quiet&limit=10", 200)
        Services.answer("/v4/articles/?search=Quiet&limit=10", 200)
        Services.answer("/v4/articles/?launch=g-failed&limit=10", 503)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: grid.height + 40
        Grid {
            id: grid
            x: 20
            y: 20
            columns: parent.width > 900 ? 3 : 1
            spacing: 24
            readonly property real cell: (parent.width - 40 - (columns - 1) * spacing) / columns
            WebcastBody { width: grid.cell; launch: launchWith("g-updates", "Electron | Updates"); tab: 0 }
            WebcastBody { width: grid.cell; launch: launchWith("g-quiet", "Quiet"); tab: 2 }
            WebcastBody { width: grid.cell; launch: launchWith("g-failed", "Electron | Failed"); tab: 2 }
        }
    }
}
