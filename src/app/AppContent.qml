import QtQuick
import Lumavere

// Everything inside the window: the shell with its five sections, and the
// pages that open above it.
RootPages {
    shell: Component {
        AppShell {
            pages: [
                Component { PlaceholderPage { title: "Запуски" } },
                Component { PlaceholderPage { title: "Подписки" } },
                Component { PlaceholderPage { title: "Поиск" } },
                Component { LibraryPage {} },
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
    webcastPage: Component { WebcastPage {} }
    notFoundPage: Component {
        PlaceholderPage { title: "Страница не найдена" }
    }
}
