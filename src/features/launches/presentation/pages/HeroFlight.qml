import QtQuick
import QtQuick.Controls
import Lumavere

// Flies the picture of the card or row that opened a launch between its place in the list
// and the detail header: an overlay copy of the picture moves and resizes from one
// rectangle to the other, then hands over to the picture underneath. Opening, it flies
// from the list into the header while the page slides in; closing, it flies from the
// header as it stands now (possibly collapsed) back into the list while the page slides
// away. With no visible source (a search result, a tile scrolled away) nothing flies.
Item {
    id: root

    // The tag both ends carry ("launch-image-" + id).
    property string tag
    // The page the header belongs to; its own pictures are never a source.
    property Item page
    // Height of the open header.
    property real targetHeight: 360
    // Closing: the picture stays where it landed until the page is gone.
    property bool landed: false
    readonly property bool flying: flight.running || landed

    function onScreen(item, windowRect) {
        const r = item.mapToItem(null, 0, 0, item.width, item.height);
        return r.x < windowRect.width && r.y < windowRect.height && r.x + r.width > 0 && r.y + r.height > 0;
    }

    // The first visible picture outside `page` carrying `tag` whose rectangle is on screen.
    // A row carries the tag as well, but only the picture inside it can fly.
    function sourceIn(item, windowRect) {
        if (!item || !item.visible || item === root.page || item.opacity === 0)
            return null;
        if (item.heroTag === root.tag && item.source !== undefined && item.width > 0)
            return onScreen(item, windowRect) ? item : null;
        for (let i = 0; i < item.children.length; ++i) {
            const found = sourceIn(item.children[i], windowRect);
            if (found)
                return found;
        }
        return null;
    }

    function findSource() {
        const window = root.Window.window;
        if (!window || !root.tag)
            return null;
        return sourceIn(window.contentItem, Qt.rect(0, 0, window.width, window.height));
    }

    function fly(pictureSource, from, startRadius, to, endRadius, duration) {
        picture.source = pictureSource;
        shape.parent = root.Overlay.overlay;
        shape.x = from.x; shape.y = from.y; shape.width = from.width; shape.height = from.height;
        shape.radius = startRadius;
        toX.to = to.x; toY.to = to.y; toW.to = to.width; toH.to = to.height; toRadius.to = endRadius;
        for (const step of [toX, toY, toW, toH, toRadius])
            step.duration = duration;
        shape.visible = true;
        flight.restart();
    }

    // Opening: from the source in the list to where the header will stand once the page
    // has finished sliding in.
    function start() {
        const source = findSource();
        if (!source)
            return false;
        const pageTop = root.page.mapToItem(null, 0, 0);
        fly(source.source, source.mapToItem(null, 0, 0, source.width, source.height),
            source.radius !== undefined ? source.radius : 0,
            Qt.rect(pageTop.x, pageTop.y - root.page.y, root.page.width, root.targetHeight), 0, 420);
        return true;
    }

    // Closing: from the header's picture, at its current height, back into the source. It
    // settles a little before the page's 320 ms slide-out ends and rests there until the page
    // is gone, so neither the header's own picture nor an empty place shows at the end.
    function land(headerPicture) {
        if (!headerPicture || !headerPicture.visible)
            return false;
        const source = findSource();
        if (!source)
            return false;
        fly(headerPicture.source, headerPicture.mapToItem(null, 0, 0, headerPicture.width, headerPicture.height), 0,
            source.mapToItem(null, 0, 0, source.width, source.height),
            source.radius !== undefined ? source.radius : 0, 280);
        root.landed = true;
        return true;
    }

    Rectangle {
        id: shape
        objectName: "heroFlight"
        visible: false
        clip: true
        color: "transparent"
        AppImage {
            id: picture
            anchors.fill: parent
            radius: shape.radius
            fallbackIcon: "rocket_launch"
        }
    }
    // Out-cubic both ways: the picture settles softly into its place.
    ParallelAnimation {
        id: flight
        NumberAnimation { id: toX; target: shape; property: "x"; easing.type: Easing.OutCubic }
        NumberAnimation { id: toY; target: shape; property: "y"; easing.type: Easing.OutCubic }
        NumberAnimation { id: toW; target: shape; property: "width"; easing.type: Easing.OutCubic }
        NumberAnimation { id: toH; target: shape; property: "height"; easing.type: Easing.OutCubic }
        NumberAnimation { id: toRadius; target: shape; property: "radius"; easing.type: Easing.OutCubic }
        onFinished: shape.visible = root.landed
    }
}
