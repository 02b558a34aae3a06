import QtQuick
import Lumavere
import Gallery

// Agency tiles (type line, given subtitle, logo, no logo, toggles) and
// update tiles (with and without date, source and author picture).
Item {
    readonly property var launch: Fixtures.launch("detail_views/launch_window_only.json")
    readonly property var agencies: launch.mission.agencies
    readonly property var updates: launch.updates

    implicitHeight: column.height

    Column {
        id: column
        width: Math.min(parent.width, 560)
        x: (parent.width - width) / 2
        padding: 20
        spacing: 0
        readonly property real inner: width - 2 * padding

        AgencyTile { width: parent.inner; agency: agencies[0] }
        AgencyTile {
            width: parent.inner
            agency: agencies[1]
            subtitle: "Оператор запуска"
            interactive: true
            SubscribeToggle { subscribed: true }
        }
        AgencyTile {
            width: parent.inner
            agency: agencies[2]
            interactive: true
            SubscribeToggle { subscribed: false }
        }

        Item { width: 1; height: 12 }
        Column {
            width: parent.inner
            spacing: 10
            Repeater {
                model: updates
                delegate: UpdateTile {
                    required property var modelData
                    width: parent.width
                    update: modelData
                    useUtc: true
                }
            }
        }
    }
}
