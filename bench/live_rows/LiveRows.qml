import QtQuick
import Lumavere

// 30 launch rows, each with a live countdown under it when `countdowns` is on,
// else a static text of the same style in its place.
ListView {
    id: list

    property var launches: []
    property bool countdowns: true

    model: 30
    // Every row stays alive, off-screen ones included: the worst case for ticking texts.
    cacheBuffer: 100000
    spacing: 8
    delegate: Column {
        required property int index
        readonly property var launch: list.launches[index % list.launches.length]
        width: list.width
        spacing: 4
        LaunchRow { width: parent.width; launch: parent.launch }
        Loader {
            sourceComponent: list.countdowns ? live : still
            Component { id: live; CountdownText { target: launch.net } }
            Component { id: still; AppText { text: "T-00:00:00"; textStyle: AppPaletteX.text.labelMedium } }
        }
    }
}
