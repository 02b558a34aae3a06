import QtQuick
import Lumavere

// Everything inside the window: the shell with its five sections, and the
// pages that open above it.
RootPages {
    shell: Component {
        AppShell {
            pages: [
                Component { PlaceholderPage { title: "Запуски" } },
                Component { SubscriptionsPage {} },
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
