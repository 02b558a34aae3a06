import QtQuick
import Lumavere

// A list that refreshes when pulled down past its top: it emits `refreshRequested`, and a
// spinner in the primary colour turns while the owner is `busy` with it; `refresh()` does the
// same from the keyboard (F5). A short list can be pulled too.
ListView {
    id: root

    // The refresh under way, as the owner knows it (a list model's `refreshing`).
    property bool busy: false
    // How far past the top a pull must go to refresh.
    property real pullThreshold: 72
    readonly property bool refreshing: spinner.turning

    signal refreshRequested()

    function refresh() {
        if (spinner.turning)
            return;
        spinner.turning = true;
        refreshRequested();
        // Nothing was started, or it settled at once.
        if (!busy)
            spinner.turning = false;
    }
    onBusyChanged: if (!busy) spinner.turning = false

    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick
    // The pull is judged on release, while the list is still past its top.
    onDraggingChanged: if (!dragging && verticalOvershoot < -pullThreshold) refresh()

    Item {
        id: spinnerHolder
        parent: root
        z: 10
        width: 40
        height: 40
        x: (root.width - width) / 2
        y: spinner.turning ? 12 : Math.min(12, -root.verticalOvershoot - height)
        visible: spinner.turning || root.verticalOvershoot < -8
        opacity: spinner.turning ? 1 : Math.min(1, -root.verticalOvershoot / root.pullThreshold)

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: AppPaletteX.scheme.surface
            border.width: 1
            border.color: AppPaletteX.palette.border
        }
        Canvas {
            id: spinner
            objectName: "refreshSpinner"
            property bool turning: false
            readonly property color stroke: AppPaletteX.scheme.primary
            anchors.centerIn: parent
            width: 24
            height: 24
            onStrokeChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                ctx.lineWidth = 2.5;
                ctx.lineCap = "round";
                ctx.strokeStyle = stroke;
                ctx.beginPath();
                ctx.arc(width / 2, height / 2, width / 2 - 2, 0, Math.PI * 1.5);
                ctx.stroke();
            }
            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: spinner.turning
            }
        }
    }
}
