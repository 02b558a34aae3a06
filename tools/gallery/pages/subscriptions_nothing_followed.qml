import QtQuick
import Lumavere
import Gallery

// The agencies and pads tabs with nothing followed: each list by launch count alone.
Column {
    Component.onCompleted: {
        for (const id of SubscriptionsStore.agencyIds) SubscriptionsStore.toggleAgency(id);
        for (const id of SubscriptionsStore.padIds) SubscriptionsStore.togglePad(id);
    }
    AgenciesTab { width: parent.width; height: parent.height / 2 }
    PadsTab { width: parent.width; height: parent.height / 2 }
}
