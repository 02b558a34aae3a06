import QtQuick
import QtQuick.Controls
import Lumavere

// The root of the window: follows the theme mode and hands everything else to the router.
ApplicationWindow {
    id: window

    title: "Lumavere"
    width: 400
    height: 860
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    color: AppPaletteX.pageBackground

    Binding {
        target: AppPaletteX
        property: "dark"
        value: SystemAppearance.dark
    }

    RootPages {
        anchors.fill: parent
        shell: Component {
            AppShell {
                pages: [
                    Component { PlaceholderPage { title: "Запуски" } },
                    Component { PlaceholderPage { title: "Подписки" } },
                    Component { PlaceholderPage { title: "Поиск" } },
                    Component { PlaceholderPage { title: "Библиотека" } },
                    Component { PlaceholderPage { title: "Профиль" } }
                ]
            }
        }
        launchDetailPage: Component {
            PlaceholderPage {
                property string launchId
                title: "Запуск " + launchId
            }
        }
        webcastPage: Component {
            PlaceholderPage {
                property string launchId
                title: "Трансляция " + launchId
            }
        }
        notFoundPage: Component {
            PlaceholderPage { title: "Страница не найдена" }
        }
    }
}
