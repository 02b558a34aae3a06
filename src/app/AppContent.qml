import QtQuick
import Lumavere

// Everything inside the window: the shell with its five sections, and the pages that open
// above it. Only the first section's screen is built into the window's first frame; the
// others are named by their files, whose types load in the background soon after, so they
// are ready before anyone opens them.
RootPages {
    id: content

    // The screens' files, as text: what the stacks take besides components.
    readonly property string subscriptionsScreen: Qt.resolvedUrl("../features/subscriptions/presentation/SubscriptionsPage.qml")
    readonly property string searchScreen: Qt.resolvedUrl("../features/search/presentation/SearchPage.qml")
    readonly property string libraryScreen: Qt.resolvedUrl("../features/news/presentation/LibraryPage.qml")
    readonly property string profileScreen: Qt.resolvedUrl("../features/profile/presentation/ProfilePage.qml")
    readonly property string detailScreen: Qt.resolvedUrl("../features/launches/presentation/pages/LaunchDetailPage.qml")
    readonly property string webcastScreen: Qt.resolvedUrl("../features/launches/presentation/webcast/WebcastPage.qml")
    // Kept for the whole run: while they live, the types they loaded stay loaded.
    property var preloaded: []

    Component {
        id: launchesScreen
        LaunchesPage {}
    }

    shell: Component {
        AppShell {
            pages: [
                launchesScreen,
                content.subscriptionsScreen,
                content.searchScreen,
                content.libraryScreen,
                content.profileScreen
            ]
        }
    }
    launchDetailPage: detailScreen
    webcastPage: webcastScreen
    notFoundPage: Component {
        PlaceholderPage { title: "Страница не найдена" }
    }

    Timer {
        // Once the first screen has had its first frames.
        interval: 600
        running: true
        onTriggered: content.preloaded = [content.detailScreen, content.searchScreen, content.subscriptionsScreen,
                                          content.libraryScreen, content.profileScreen, content.webcastScreen]
            .map(screen => Qt.createComponent(screen, Component.Asynchronous))
    }
}
