import QtQuick
import QtQuick.Templates as T
import Lumavere

// The root of the window: follows the theme mode and hands everything else to the router.
T.ApplicationWindow {
    id: window

    title: "Lumavere"
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    color: AppPaletteX.pageBackground

    Binding {
        target: AppPaletteX
        property: "dark"
        value: SettingsStore.showsDark(SettingsStore.themeMode, SystemAppearance.dark)
    }

    WindowSizeMemory {
        window: window
    }

    // Snack bars of every page float over the whole content unless a page has its own host.
    SnackBarHost {
        anchors.fill: parent

        AppContent {
            anchors.fill: parent
        }
    }
}
