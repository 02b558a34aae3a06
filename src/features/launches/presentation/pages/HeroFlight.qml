import QtQuick
import QtQuick.Controls
import Lumavere

// Flies the picture of the card or row that opened a launch from where it sits in the list
// into the detail header: an overlay copy of the picture moves and grows from the source's
// rectangle to the header's while the page slides in, then hands over to the header. With
// no visible source (a search result, a tile scrolled away) nothing flies and the page only
// slides up.
Item {
    id: root

    // The tag both ends carry ("launch-image-" + id).
    property string tag
    // The page the header belongs to; its own pictures are never a source.
    property Item page
    // Height of the open header.
    property real targetHeight: 360
    readonly property bool flying: flight.running

    // The first visible item outside `page` carrying `tag` whose rectangle is on screen.
    function sourceIn(item, windowRect) {
        if (!item || !item.visible || item === root.page || item.opacity === 0)
            return null;
        if (item.heroTag === root.tag && item.width > 0) {
            const r = item.mapToItem(null, 0, 0, item.width, item.height);
            const onScreen = r.x < windowRect.width && r.y < windowRect.height && r.x + r.width > 0 && r.y + r.height > 0;
            return onScreen ? item : null;
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = sourceIn(item.children[i], windowRect);
            if (found)
                return found;
        }
        return null;
    }

    function start() {
        const window = root.Window.window;
        if (!window || !root.tag)
            return false;
        const source = sourceIn(window.contentItem, Qt.rect(0, 0, window.width, window.height));
        if (!source)
            return false;
        const from = source.mapToItem(null, 0, 0, source.width, source.height);
        // Where the header will stand once the page has finished sliding in.
        const pageTop = root.page.mapToItem(null, 0, 0);
        picture.source = source.source;
        shape.parent = root.Overlay.overlay;
        shape.x = from.x; shape.y = from.y; shape.width = from.width; shape.height = from.height;
        shape.radius = source.radius !== undefined ? source.radius : 0;
        toX.to = pageTop.x; toY.to = pageTop.y - root.page.y; toW.to = root.page.width; toH.to = root.targetHeight;
        shape.visible = true;
        flight.restart();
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
    ParallelAnimation {
        id: flight
        NumberAnimation { id: toX; target: shape; property: "x"; duration: 420; easing.type: Easing.OutCubic }
        NumberAnimation { id: toY; target: shape; property: "y"; duration: 420; easing.type: Easing.OutCubic }
        NumberAnimation { id: toW; target: shape; property: "width"; duration: 420; easing.type: Easing.OutCubic }
        NumberAnimation { id: toH; target: shape; property: "height"; duration: 420; easing.type: Easing.OutCubic }
        NumberAnimation { target: shape; property: "radius"; to: 0; duration: 420; easing.type: Easing.OutCubic }
        onFinished: shape.visible = false
    }
}
