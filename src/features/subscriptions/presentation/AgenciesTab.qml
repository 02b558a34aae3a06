import QtQuick
import QtQuick.Controls
import Lumavere

// Agencies to follow, followed first and busiest first; a row opens the agency sheet.
FollowableListTab {
    id: root

    property string query
    // Opens the sheet for an agency; the page owns the sheet.
    signal agencyOpened(var agency)

    heading: "Популярные агентства"
    emptyTitle: "Агентств не найдено"
    listModel: FollowableAgenciesModel { query: root.query }

    rowDelegate: RisingEntry {
        id: entry
        required property var agency
        required property int index
        x: 16
        width: root.list.width - 32
        height: tile.implicitHeight
        rise: 0.05
        duration: 280
        delay: SubscriptionViews.listEntryDelay(index + 1)

        AgencyTile {
            id: tile
            objectName: "agencyRow"
            readonly property bool followed: SubscriptionsStore.agencyIds.includes(entry.agency.id)
            width: parent.width
            height: implicitHeight
            agency: entry.agency
            subtitle: SubscriptionViews.agencySubtitle(entry.agency)
            interactive: true
            onClicked: root.agencyOpened(entry.agency)

            SubscribeToggle {
                id: toggle
                objectName: "toggle"
                size: 36
                subscribed: tile.followed
                accessibleLabel: SubscriptionViews.toggleLabel(tile.followed, entry.agency.name)
                AppToolTip { text: toggle.accessibleLabel; visible: toggle.hovered; delay: 500 }
                onClicked: SubscriptionsStore.toggleAgency(entry.agency.id)
            }
        }
    }
}
