import QtQuick
import Lumavere
import Gallery

// The webcast page of a flown launch with four links: the Materials tab, with the
// articles the news service links to the launch.
Item {
    property int gallerySettleMs: 1500
    Flickable {
        anchors.fill: parent
        contentHeight: body.height + 40
        WebcastBody {
            id: body
            x: 20
            y: 20
            width: parent.width - 40
            launch: Fixtures.launch("ll2/launch_detailed_falcon9_starlink_6-99.json")
            tab: 2
        }
    }
}
