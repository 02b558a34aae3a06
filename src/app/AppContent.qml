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
                Component { LibraryPage {} },
                Component { ProfilePage {} }
            ]
        }
    }
    launchDetailPage: Component { LaunchDetailPage {} }
    webcastPage: Component { WebcastPage {} }
    notFoundPage: Component {
        PlaceholderPage { title: "Страница не найдена" }
    }
}
