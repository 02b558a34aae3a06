import QtQuick
import Lumavere
import Gallery

// The pads tab with one pad followed, and the awkward pads (no picture, no place, no count,
// a very long name, a Cyrillic name) further down.
Item {
    Component.onCompleted: if (!SubscriptionsStore.hasPad(65)) SubscriptionsStore.togglePad(65)
    PadsTab { anchors.fill: parent; anchors.topMargin: 16 }
}
