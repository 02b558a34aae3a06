import QtQuick
import QtQuick.Controls
import Lumavere

// Agencies to follow, followed first and busiest first; a row opens the agency sheet.
FollowableListTab {
    id: root

    property string query
    // Opens the sheet for an agency; the page owns the sheet.
    signal agencyOpened(var agency)

    readonly property SubscriptionsScreen subscriptionsScreen: SubscriptionsScreen {}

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
        delay: root.subscriptionsScreen.listEntryDelay(index + 1)

        AgencyTile {
            id: tile
            objectName: "agencyRow"
            readonly property bool followed: SubscriptionsStore.agencyIds.includes(entry.agency.id)
            readonly property AgencyTexts agencyTexts: AgencyTexts { agency: entry.agency; followed: tile.followed }
            width: parent.width
            height: implicitHeight
            agency: entry.agency
            subtitle: tile.agencyTexts.subtitle
            interactive: true
            onClicked: root.agencyOpened(entry.agency)

            SubscribeToggle {
                id: toggle
                objectName: "toggle"
                size: 36
                subscribed: tile.followed
                accessibleLabel: tile.agencyTexts.toggleLabel
                AppToolTip { text: toggle.accessibleLabel; visible: toggle.hovered; delay: 500 }
                onClicked: SubscriptionsStore.toggleAgency(entry.agency.id)
            }
        }
    }
}
