pragma Singleton
import QtQuick

// The five sections in bar order: label, and the icon (glyph and style) when
// not selected and when selected.
QtObject {
    readonly property var items: [
        { label: "Запуски", icon: "rocket_launch", iconVariant: "Outlined", selectedIcon: "rocket_launch", selectedVariant: "Round" },
        { label: "Подписки", icon: "notifications_none", iconVariant: "Round", selectedIcon: "notifications", selectedVariant: "Round" },
        { label: "Поиск", icon: "search", iconVariant: "Round", selectedIcon: "saved_search", selectedVariant: "Round" },
        { label: "Библиотека", icon: "auto_stories", iconVariant: "Outlined", selectedIcon: "auto_stories", selectedVariant: "Round" },
        { label: "Профиль", icon: "person_outline", iconVariant: "Round", selectedIcon: "person", selectedVariant: "Round" }
    ]
}
