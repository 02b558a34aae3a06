import QtQuick
import Lumavere

// Tab strips, skeletons under a shimmer, the state views and the logo.
Flickable {
    contentHeight: column.height
    Column {
        id: column
        padding: 20
        spacing: 14
        width: parent.width

        LumavereLogo { size: 26 }
        SegmentedTabs { width: 360; labels: ["Миссии", "Агентства", "Площадки"]; selectedIndex: 2 }
        SegmentedTabs { width: 360; labels: ["Новости", "Прошедшие запуски"]; selectedIndex: 0 }
        UnderlineTabs { width: 360; labels: ["Обзор", "Таймлайн", "Полезная нагрузка", "О миссии"]; selectedIndex: 1 }
        SkeletonShimmer {
            width: 360
            height: 60
            phase: 0.45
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
                width: 180
                compact: true
                message: "Нет соединения с интернетом"
            }
            EmptyView {
                width: 180
                compact: true
                title: "Пусто"
                message: "Здесь появятся запуски"
                iconName: "rocket_launch"
            }
        }
        EmptyView {
            width: 360
            compact: true
            title: "Без сообщения и действия"
            iconName: "notifications_none"
        }
    }
}
