import QtQuick

// Keeps the item that takes the keyboard focus inside `flickable` in view: Tab onto a row
// below the fold scrolls it up, Shift+Tab onto one above scrolls it down, `margin` clear of
// the edge. Focus elsewhere in the window leaves the list where it is.
Item {
    id: root

    required property Flickable flickable
    property real margin: 8

    function reveal(item) {
        const content = flickable.contentItem
        let inside = item
        while (inside && inside !== content)
            inside = inside.parent
        if (!inside)
            return
        const top = item.mapToItem(content, 0, 0).y
        const bottom = top + item.height
        const lowest = Math.max(0, flickable.contentHeight - flickable.height)
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top - margin)
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(lowest, bottom - flickable.height + margin)
    }

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { root.reveal(root.Window.activeFocusItem) }
    }
}
