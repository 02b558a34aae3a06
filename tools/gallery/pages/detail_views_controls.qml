import QtQuick
import Lumavere

// The small views of the launch detail: header buttons, summary cells,
// section titles, characteristics grids, link chips and the failure snack bar.
SnackBarHost {
    id: host

    Component.onCompleted: host.showSnackBar(Links.failureMessage)

    Column {
        width: Math.min(parent.width, 560)
        anchors.horizontalCenter: parent.horizontalCenter
        padding: 20
        spacing: 12
        readonly property real inner: width - 2 * padding

        Row {
            spacing: 12
            GradientBox {
                width: 148
                height: 56
                radius: 12
                startColor: "#5a7fa8"
                endColor: "#c9d8e6"
                Row {
                    anchors.centerIn: parent
                    spacing: 12
                    CircleIconButton { iconName: "arrow_back"; tooltip: "Назад"; onImage: true }
                    CircleIconButton { iconName: "share"; tooltip: "Поделиться"; onImage: true }
                }
            }
            CircleIconButton { anchors.verticalCenter: parent.verticalCenter; iconName: "arrow_back"; tooltip: "Назад" }
            CircleIconButton { anchors.verticalCenter: parent.verticalCenter; iconName: "share"; tooltip: "Поделиться" }
        }

        // The summary's three cells: equal widths, no gap.
        Row {
            width: parent.inner
            InfoCell { width: parent.width / 3; icon: "schedule"; caption: "17 дек 2025"; value: "16:42 (UTC+3)" }
            InfoCell { width: parent.width / 3; icon: "place"; caption: "Площадка"; value: "Cape Canaveral SFS, FL, США" }
            InfoCell { width: parent.width / 3; icon: "flag"; caption: "Статус"; value: "Подтверждён"; valueColor: AppPaletteX.green }
        }

        SubTitle { width: parent.inner; title: "Характеристики ракеты" }
        SpecGrid {
            width: parent.inner
            specs: [
                { label: "Высота", value: "70 м" },
                { label: "Диаметр", value: "3,7 м" },
                { label: "Полезная нагрузка на НОО", value: "22 800 кг — для многоразовой версии первой ступени" },
            ]
        }
        SubTitle {
            width: parent.inner
            title: "Ссылки"
            AppTextButton { text: "Все" }
        }
        Flow {
            width: parent.inner
            spacing: 8
            LinkChip { url: "https://www.spacex.com/launches/sl-6-99"; iconName: "language" }
            LinkChip { url: "https://en.wikipedia.org/wiki/Falcon_9"; label: "Википедия"; iconName: "menu_book" }
            LinkChip { url: "https://www.google.com/maps?q=28.56,-80.57"; label: "На карте"; iconName: "map" }
            LinkChip { url: "см. сайт агентства"; iconName: "link" }
            LinkChip { url: "https://x.com/SpaceX/status/2001303610487971925"; label: "Источник"; iconName: "open_in_new" }
        }
    }
}
