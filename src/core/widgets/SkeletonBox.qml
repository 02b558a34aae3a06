import QtQuick
import Lumavere

// A placeholder shape in the skeleton colour. Inside a SkeletonShimmer it
// paints its slice of the moving highlight band.
Rectangle {
    id: root

    property var shimmer: null

    color: AppPaletteX.palette.skeletonBase
    gradient: shimmer ? band : null

    function findShimmer() {
        for (let p = parent; p; p = p.parent)
            if (p.isSkeletonShimmer === true)
                return p;
        return null;
    }
    Component.onCompleted: shimmer = findShimmer()

    Gradient {
        id: band
        orientation: Gradient.Horizontal
        // Five stops: both ends of the box and the band's three edges, clamped to the box.
        readonly property real left: root.shimmer ? root.mapToItem(root.shimmer, 0, 0).x + 0 * root.shimmer.phase : 0
        readonly property var edges: root.shimmer ? root.shimmer.bandEdges() : [0, 0, 0]
        function clampX(x) { return Math.max(left, Math.min(left + root.width, x)); }
        function at(x) { return (clampX(x) - left) / Math.max(1, root.width); }
        function colorAt(x) { return root.shimmer ? root.shimmer.colorAt(clampX(x)) : root.color; }

        GradientStop { position: 0; color: band.colorAt(band.left) }
        GradientStop { position: band.at(band.edges[0]); color: band.colorAt(band.edges[0]) }
        GradientStop { position: band.at(band.edges[1]); color: band.colorAt(band.edges[1]) }
        GradientStop { position: band.at(band.edges[2]); color: band.colorAt(band.edges[2]) }
        GradientStop { position: 1; color: band.colorAt(band.left + root.width) }
    }
}
