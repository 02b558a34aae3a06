import QtQuick
import Lumavere
import Gallery

// The timeline the launch service sent for a Starlink launch: 13 events, all
// after lift-off, so none is highlighted; the note on reading the signs.
Item {
    readonly property var launch: Fixtures.launch("ll2/launch_detailed_falcon9_starlink_6-99.json")

    implicitHeight: timeline.height + 40

    LaunchTimeline {
        id: timeline
        y: 20
        width: Math.min(parent.width, 560) - 40
        x: (parent.width - width) / 2
        events: launch.effectiveTimeline
        synthetic: launch.timelineIsSynthetic
    }
}
