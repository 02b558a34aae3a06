pragma Singleton
import QtQuick

// The five sections in bar order: label, icon when not selected, icon when selected.
QtObject {
    readonly property var items: [
        { label: "Запуски", icon: "rocket_launch", selectedIcon: "rocket_launch" },
        { label: "Подписки", icon: "notifications_none", selectedIcon: "notifications" },
        { label: "Поиск", icon: "search", selectedIcon: "saved_search" },
        { label: "Библиотека", icon: "auto_stories", selectedIcon: "auto_stories" },
        { label: "Профиль", icon: "person_outline", selectedIcon: "person" }
    ]
}
