import QtQuick
import Lumavere
import Gallery

// A launch without a service timeline gets one made from its window (opening
// 30 minutes before, closing 2 hours after), with the note that the real one
// comes later; below, a service timeline whose lift-off is highlighted.
Item {
    readonly property var windowOnly: Fixtures.launch("detail_views/launch_window_only.json")
    readonly property var withLiftoff: Fixtures.launch("detail_views/launch_timeline_with_liftoff.json")

    implicitHeight: column.height

    Column {
        id: column
        width: Math.min(parent.width, 560) - 40
        x: (parent.width - width) / 2
        topPadding: 20
        bottomPadding: 20

        LaunchTimeline {
            width: parent.width
            events: windowOnly.effectiveTimeline
            synthetic: windowOnly.timelineIsSynthetic
        }
        SubTitle { width: parent.width; title: "Таймлайн службы" }
        LaunchTimeline {
            width: parent.width
            events: withLiftoff.effectiveTimeline
            synthetic: withLiftoff.timelineIsSynthetic
        }
    }
}
