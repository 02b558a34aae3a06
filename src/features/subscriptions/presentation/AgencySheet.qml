import QtQuick
import QtQuick.Controls
import Lumavere

// An agency's particulars in a modal sheet rising from the bottom of the window. It opens
// at 60 % of the window height; dragging its handle, or scrolling its content, extends it
// to 92 % before the content itself scrolls. It closes with Esc, a click outside, or a drag
// far down.
Popup {
    id: root

    property var agency
    // The share of the window height the sheet covers.
    property real extent: openExtent
    readonly property real openExtent: 0.6
    readonly property real maxExtent: 0.92

    function show(agency) {
        root.agency = agency;
        extent = openExtent;
        content.contentY = 0;
        open();
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height * extent : 0
    y: parent ? parent.height - height : 0
    padding: 0

    Overlay.modal: Rectangle { color: AppPaletteX.withAlpha("black", 0.4) }

    enter: Transition {
        NumberAnimation { property: "y"; from: root.parent ? root.parent.height : 0; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: root.parent ? root.parent.height : 0; duration: 200; easing.type: Easing.InCubic }
    }

    background: Rectangle {
        color: AppPaletteX.scheme.surface
        radius: 28
        // Square the lower corners: the sheet stands on the window's edge.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    contentItem: Item {
        Item {
            id: handle
            objectName: "sheetHandle"
            width: parent.width
            height: 28
            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 4
                radius: 2
                color: AppPaletteX.palette.textMuted
                opacity: 0.5
            }
            HoverHandler { cursorShape: Qt.SizeVerCursor }
            DragHandler {
                target: null
                xAxis.enabled: false
                property real startExtent
                onActiveChanged: {
                    if (active) {
                        startExtent = root.extent;
                    } else if (root.extent < root.openExtent * 0.6) {
                        root.close();
                    } else if (root.extent < root.openExtent) {
                        root.extent = root.openExtent;
                    }
                }
                onTranslationChanged: {
                    const parentHeight = root.parent ? root.parent.height : 1;
                    root.extent = Math.min(root.maxExtent, Math.max(0.1, startExtent - translation.y / parentHeight));
                }
            }
        }

        Flickable {
            id: content
            objectName: "sheetContent"
            anchors.top: handle.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentWidth: width
            contentHeight: body.height + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            // Scrolling the content first lifts the sheet to its full height.
            onContentYChanged: {
                if (contentY <= 0 || root.extent >= root.maxExtent || !root.parent)
                    return;
                const room = (root.maxExtent - root.extent) * root.parent.height;
                const taken = Math.min(room, contentY);
                root.extent += taken / root.parent.height;
                contentY -= taken;
            }

            AgencySheetBody {
                id: body
                x: 20
                width: content.width - 40
                agency: root.agency
            }
        }
    }
}
