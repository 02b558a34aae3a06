import QtQuick
import Lumavere

// The five sections stacked on each other, only the current one shown, with
// the bottom bar. Wider than 720: content and bar centred, at most 560 wide.
Item {
    id: shell

    // One screen per section, in bar order: a Component or the address of its file.
    property var pages: []
    readonly property real columnWidth: screenColumn.width
    ScreenColumn { id: screenColumn; windowWidth: shell.width }

    function select(index) {
        AppRouter.selectBranch(index)
    }

    function openSearch() {
        AppRouter.go("/search")
        const page = branches.itemAt(AppRouter.currentBranch).rootPage()
        if (page && typeof page.focusField === "function")
            page.focusField()
    }

    // Ctrl+F from anywhere, and "/" while no text field has the keyboard, open Search
    // with its field focused.
    Shortcut {
        sequences: [StandardKey.Find]
        onActivated: shell.openSearch()
    }
    Shortcut {
        sequence: "/"
        enabled: {
            const focused = shell.Window.activeFocusItem
            return !(focused instanceof TextInput || focused instanceof TextEdit)
        }
        onActivated: shell.openSearch()
    }

    Item {
        id: column
        objectName: "shellColumn"
        width: shell.columnWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: bar.top

        Repeater {
            id: branches
            model: shell.pages.length
            delegate: AnimatedBranch {
                required property int index
                anchors.fill: parent
                active: index === AppRouter.currentBranch
                page: shell.pages[index]
            }
        }
    }

    Connections {
        target: AppRouter
        function onBranchReset(branch) {
            const layer = branches.itemAt(branch)
            if (layer)
                layer.resetToRoot()
        }
    }

    LumavereNavBar {
        id: bar
        objectName: "navBar"
        width: shell.columnWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        currentIndex: AppRouter.currentBranch
        onSelected: index => shell.select(index)
    }
}
