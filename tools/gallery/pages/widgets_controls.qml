import QtQuick
import Lumavere
import Gallery

// Surfaces, pills, badges, toggles, avatars and images in their states.
Flickable {
    contentHeight: column.height
    Column {
        id: column
        padding: 20
        spacing: 14
        width: parent.width

        SectionHeader { width: 360; title: "Ближайшие запуски"; actionLabel: "Все"; actionCallback: function() {} }
        Row {
            spacing: 8
            FilterPill { label: "Все"; selected: true; tapCallback: function() {} }
            FilterPill { label: "SpaceX"; tapCallback: function() {} }
            FilterPill { label: "Роскосмос"; tapCallback: function() {} }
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
        Row {
            spacing: 14
            SubscribeToggle { subscribed: false; tapCallback: function() {} }
            SubscribeToggle { subscribed: true; tapCallback: function() {} }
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
        SubscribeCta { width: 360; subscribed: false }
        SubscribeCta { width: 360; subscribed: true }
        AppCard {
            width: 360
            padding: 16
            elevated: true
            AppText { text: "Карточка с тенью"; textStyle: AppPaletteX.text.titleMedium }
        }
        AppCard {
            width: 360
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
        AppTextField { width: 360; placeholderText: "Поиск запусков и новостей"; prefixIconName: "search" }
    }
}
