import QtQuick
import QtQuick.Templates as T
import Lumavere

// The root navigator: the shell, and above it the launch detail and webcast
// pages, which slide up from 6 % of their height while fading in.
T.StackView {
    id: root

    property Component shell
    // Each a Component or the address of its file.
    property var launchDetailPage
    property var webcastPage
    property var notFoundPage

    initialItem: shell

    pushEnter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 420; easing.type: Easing.OutCubic }
            NumberAnimation { property: "y"; from: root.height * 0.06; to: 0; duration: 420; easing.type: Easing.OutCubic }
        }
    }
    // The page underneath does not move.
    pushExit: Transition { PauseAnimation { duration: 420 } }
    popEnter: Transition { PauseAnimation { duration: 320 } }
    popExit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 320; easing.type: Easing.InCubic }
            NumberAnimation { property: "y"; from: 0; to: root.height * 0.06; duration: 320; easing.type: Easing.InCubic }
        }
    }

    // Once a closed page has slid away and gone, the memory it held goes back to the system.
    property bool closing: false
    onBusyChanged: {
        if (!busy && closing) {
            closing = false;
            releaseAfterClosing.restart();
        }
    }
    Timer {
        id: releaseAfterClosing
        interval: 100 // the closed page is deleted on the next turn of the event loop
        onTriggered: FreedMemory.release()
    }

    Connections {
        target: AppRouter
        function onPagePushed(path, kind, id) {
            if (kind === AppRouter.LaunchDetailPage)
                root.push(root.launchDetailPage, { launchId: id })
            else if (kind === AppRouter.WebcastPage)
                root.push(root.webcastPage, { launchId: id })
            else
                root.push(root.notFoundPage)
        }
        function onPagePopped() {
            root.closing = true
            root.pop()
        }
        function onPagesCleared() {
            root.closing = true
            root.pop(null)
        }
    }
}
