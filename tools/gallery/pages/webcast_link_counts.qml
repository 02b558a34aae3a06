import QtQuick
import Lumavere
import Gallery

// The webcast page's About tab with no link (an upcoming launch), one link
// (live) and eight links.
Item {
    property int gallerySettleMs: 1200

    function launchWith(count, fields) {
        const json = { id: "g-" + count, name: "Electron | Gallery Flight " + count,
                       net: "2026-01-12T08:30:00Z", status: { abbrev: "Go", name: "Go for Launch" },
                       launch_service_provider: { id: 147, name: "Rocket Lab", abbrev: "RL" },
                       mission: { name: "Gallery Flight", description: "Демонстрационная миссия для проверки экрана." },
                       vid_urls: [] }
        for (let i = 1; i <= count; ++i)
            json.vid_urls.push({ url: "https://video.example/" + i, title: "Трансляция " + i,
                                 publisher: i === 1 ? "Rocket Lab" : "", source: "video.example" })
        for (const key in fields)
            json[key] = fields[key]
        return Fixtures.launchFrom(json)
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
            WebcastBody { width: grid.cell; launch: launchWith(0, {}) }
            WebcastBody { width: grid.cell; launch: launchWith(1, { webcast_live: true }) }
            WebcastBody { width: grid.cell; launch: launchWith(8, { status: { abbrev: "Success", name: "Launch Successful" } }) }
        }
    }
}
