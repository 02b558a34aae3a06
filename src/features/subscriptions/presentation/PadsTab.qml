import QtQuick
import Lumavere

// Pads to follow, followed first and busiest first; a row opens the pad's map.
FollowableListTab {
    id: root

    property string query

    readonly property SubscriptionsScreen subscriptionsScreen: SubscriptionsScreen {}

    heading: "Активные площадки"
    emptyTitle: "Площадок не найдено"
    listModel: FollowablePadsModel { query: root.query }

    rowDelegate: RisingEntry {
        id: entry
        required property var pad
        required property int index
        x: 16
        width: root.list.width - 32
        height: row.implicitHeight
        rise: 0.05
        duration: 280
        delay: root.subscriptionsScreen.listEntryDelay(index + 1)

        PadRow {
            id: row
            objectName: "padRow"
            width: parent.width
            height: implicitHeight
            pad: entry.pad
        }
    }
}
