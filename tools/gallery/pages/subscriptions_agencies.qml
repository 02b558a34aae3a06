import QtQuick
import Lumavere
import Gallery

// The agencies tab with one agency followed (it leads), the rest by launch count.
Item {
    Component.onCompleted: if (!SubscriptionsStore.hasAgency(147)) SubscriptionsStore.toggleAgency(147)
    AgenciesTab { anchors.fill: parent; anchors.topMargin: 16 }
}
