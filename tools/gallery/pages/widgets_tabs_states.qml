import QtQuick
import Lumavere

// Tab strips, skeletons under a shimmer, the state views and the logo, at the page's width.
Column {
    id: column

    readonly property real available: width - leftPadding - rightPadding

    padding: 20
    spacing: 14

    LumavereLogo { size: 26 }
    SegmentedTabs { width: column.available; labels: ["Миссии", "Агентства", "Площадки"]; selectedIndex: 2 }
    SegmentedTabs { width: column.available; labels: ["Новости", "Прошедшие запуски"]; selectedIndex: 0 }
    UnderlineTabs { width: column.available; labels: ["Обзор", "Таймлайн", "Полезная нагрузка", "О миссии"]; selectedIndex: 1 }
    SkeletonShimmer {
        width: column.available
        height: 60
        Row {
            spacing: 14
            SkeletonBox { width: 60; height: 60; radius: 14 }
            Column {
                spacing: 8
                SkeletonLine { width: 180; height: 14 }
                SkeletonLine { width: 120; height: 11 }
                SkeletonLine { width: 150; height: 11 }
            }
        }
    }
    Row {
        spacing: 0
        ErrorView {
            width: column.available / 2
            compact: true
            message: "Нет соединения с интернетом"
        }
        EmptyView {
            width: column.available / 2
            compact: true
            title: "Пусто"
            message: "Здесь появятся запуски"
            iconName: "rocket_launch"
        }
    }
    EmptyView {
        width: column.available
        compact: true
        title: "Без сообщения и действия"
        iconName: "notifications_none"
    }
}
