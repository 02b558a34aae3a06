import QtQuick
import Lumavere

// Sweeps a highlight band across the skeleton shapes inside it, left to
// right once every 1400 ms, while shown. Each SkeletonBox inside paints its
// own slice of the band, so no shader is needed.
Item {
    id: root

    readonly property bool isSkeletonShimmer: true
    // 0..1 over one sweep.
    property real phase: 0
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // The band's colour at x (in this item's coordinates): base up to 35 % of
    // the width, highlight at 50 %, base again from 65 %, all slid by the phase.
    function colorAt(x) {
        const w = Math.max(1, width);
        const shift = (phase * 2 - 1) * w;
        const f = (x - shift) / w;
        const base = AppPaletteX.palette.skeletonBase;
        const high = AppPaletteX.palette.skeletonHighlight;
        if (f <= 0.35 || f >= 0.65)
            return base;
        return f < 0.5 ? AppPaletteX.mix(base, high, (f - 0.35) / 0.15)
                       : AppPaletteX.mix(high, base, (f - 0.5) / 0.15);
    }
    // Where the band's stops fall, in this item's coordinates.
    function bandEdges() {
        const w = Math.max(1, width);
        const shift = (phase * 2 - 1) * w;
        return [0.35 * w + shift, 0.5 * w + shift, 0.65 * w + shift];
    }

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
        running: root.visible && root.Window.window !== null
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
