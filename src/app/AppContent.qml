import QtQuick
import Lumavere

// Everything inside the window: the shell with its five sections, and the
// pages that open above it.
RootPages {
    shell: Component {
        AppShell {
            pages: [
                Component { LaunchesPage {} },
                Component { SubscriptionsPage {} },
                Component { SearchPage {} },
                Component { PlaceholderPage { title: "Библиотека" } },
                Component { ProfilePage {} }
            ]
        }
    }
    launchDetailPage: Component { LaunchDetailPage {} }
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
