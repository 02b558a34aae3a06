import QtQuick
import Lumavere
import Gallery

// Surfaces, pills, badges, toggles, avatars and images in their states, at the page's width.
Column {
    id: column

    readonly property real available: width - leftPadding - rightPadding
    readonly property var past: Fixtures.launches("ll2/launches_list_normal_oldest_page1.json")
    readonly property var upcoming: Fixtures.launches("ll2/upcoming_normal_page1.json")

    padding: 20
    spacing: 14

    SectionHeader { width: column.available; title: "Ближайшие запуски"; actionLabel: "Все" }
    Row {
        spacing: 8
        FilterPill { label: "Все"; selected: true }
        FilterPill { label: "SpaceX" }
        FilterPill { label: "Роскосмос" }
    }
    Row {
        spacing: 8
        Tag { label: "Falcon 9" }
        Tag { label: "С акцентом"; accentColor: AppPaletteX.green; iconName: "check" }
        Rectangle {
            width: 150; height: 34; radius: 8; color: "#33475b"
            Tag { anchors.centerIn: parent; label: "На фото"; onImage: true; iconName: "rocket_launch" }
        }
    }
    Row {
        spacing: 8
        AccentBadge { label: "Успех"; color: AppPaletteX.green }
        AccentBadge { label: "Отложен"; color: AppPaletteX.amber }
        LiveBadge {}
    }
    Flow {
        width: column.available
        spacing: 18
        StatusBadge { status: column.upcoming[0].status }
        StatusBadge { status: column.upcoming[2].status }
        StatusBadge { status: column.upcoming[3].status }
        StatusBadge { status: column.past[0].status }
    }
    // Pull to refresh: pulled half way, then refreshing.
    Row {
        spacing: 14
        Item {
            width: 56; height: 56
            Flickable { id: halfPulled; anchors.fill: parent; contentHeight: 100; contentY: -36 }
            PullRefresh { flickable: halfPulled }
        }
        Item {
            width: 56; height: 56
            Flickable { id: refreshing; anchors.fill: parent; contentHeight: 100 }
            PullRefresh { flickable: refreshing; running: true }
        }
    }
    Row {
        spacing: 14
        SubscribeToggle { subscribed: false }
        SubscribeToggle { subscribed: true }
        AgencyAvatar { size: 46; abbreviation: "SpaceX" }
        AgencyAvatar { size: 46; abbreviation: "ESA" }
        AgencyAvatar { size: 52; logoUrl: Fixtures.picture("emblem_blue.png"); abbreviation: "NASA" }
        AgencyAvatar { size: 64; logoUrl: "file:///etc/passwd"; abbreviation: "X" }
    }
    Row {
        spacing: 12
        AppImage { width: 60; height: 60; radius: 14; source: "" }
        AppImage { width: 60; height: 60; radius: 14; source: Fixtures.picture("missing.png") }
        AppImage { width: 60; height: 60; radius: 14; source: Fixtures.picture("night_pad.png") }
        AppImage { width: 120; height: 60; radius: 14; source: "javascript:alert(1)"; fallbackIcon: "domain" }
    }
    SubscribeCta { width: column.available; subscribed: false }
    SubscribeCta { width: column.available; subscribed: true }
    AppCard {
        width: column.available
        padding: 16
        elevated: true
        AppText { text: "Карточка с тенью"; textStyle: AppPaletteX.text.titleMedium }
    }
    AppCard {
        width: column.available
        padding: 16
        AppText { text: "Карточка без тени"; textStyle: AppPaletteX.text.bodySmall }
    }
    Row {
        spacing: 12
        AppOutlinedButton { text: "Контурная" }
        AppTextButton { text: "Текстовая" }
        AppSwitch { checked: true }
        AppSwitch { checked: false }
    }
    AppTextField { width: column.available; placeholderText: "Поиск запусков и новостей"; prefixIconName: "search" }
}
