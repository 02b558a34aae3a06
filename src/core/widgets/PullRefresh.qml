import QtQuick
import Lumavere

// Pull-to-refresh for a Flickable: pulling (touch, touchpad or mouse drag) more than
// `threshold` past the top and letting go emits `refreshRequested`; the spinner turns while
// the owner is `busy` with it. Place it as a sibling of the flickable, over it.
Item {
    id: root

    property Flickable flickable
    // The refresh under way, as the owner knows it (a list model's `refreshing`).
    property bool busy: false
    property real threshold: 72
    property bool running: false
    // How far the content stands below its top (a list's top may lie above zero, under its header).
    readonly property real pull: flickable ? Math.max(0, flickable.originY - flickable.contentY) : 0

    signal refreshRequested()

    function start() {
        if (running)
            return;
        running = true;
        refreshRequested();
        // Nothing was started, or it settled at once.
        if (!busy)
            running = false;
    }
    onBusyChanged: if (!busy) running = false

    height: 40
    anchors.horizontalCenter: flickable ? flickable.horizontalCenter : undefined
    y: (flickable ? flickable.y : 0) + 8
    width: 40
    visible: running || pull > 4
    opacity: running ? 1 : Math.min(1, pull / threshold)

    Connections {
        target: root.flickable
        function onDraggingChanged() {
            if (!root.flickable.dragging && root.pull >= root.threshold)
                root.start();
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: AppPaletteX.scheme.surface
        border.width: 1
        border.color: AppPaletteX.palette.border
    }
    // A circular indicator in the primary colour with a 2.5 px stroke: while pulled its arc
    // grows with the pull, then it turns until the refresh is done.
    ProgressArc {
        id: spinner
        objectName: "spinner"
        anchors.centerIn: parent
        width: 22
        height: 22
        color: AppPaletteX.scheme.primary
        strokeWidth: 2.5
        sweep: root.running ? 0.75 : Math.min(1, root.pull / root.threshold) * 0.8
        rotation: root.running ? 0 : root.pull / root.threshold * 270
        RotationAnimator on rotation {
            running: root.running
            from: 0; to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
