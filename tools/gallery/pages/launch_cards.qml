import QtQuick
import Lumavere
import Gallery

// The hero card and rows for real upcoming launches (clock 2026-01-10 12:00 UTC).
Item {
    readonly property var upcoming: Fixtures.launches("ll2/upcoming_normal_page1.json")
    implicitHeight: column.implicitHeight

    Column {
        id: column
        padding: 20
        spacing: 12
        width: Math.min(parent.width, 560)
        anchors.horizontalCenter: parent.horizontalCenter

        HeroLaunchCard { width: column.width - 40; launch: upcoming[1] }
        LaunchRow { width: column.width - 40; launch: upcoming[2]; heroTag: launchHeroTag }
        LaunchRow { width: column.width - 40; launch: upcoming[4]; subscribed: true }
        LaunchRow { width: column.width - 40; launch: upcoming[3]; useUtc: true }
        LaunchRow { width: column.width - 40; launch: upcoming[6] }
    }
}
