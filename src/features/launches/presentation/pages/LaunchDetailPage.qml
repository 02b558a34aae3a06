import QtQuick
import QtQuick.Controls
import Lumavere

// The screen of one launch, above the shell. Esc, Alt+Left and the mouse's back button
// close it, as the back button does.
FocusScope {
    id: root

    property string launchId

    focus: true

    ScreenColumn { id: screenColumn; windowWidth: root.width }
    LaunchDetail {
        id: detail
        launchId: root.launchId
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left", StandardKey.Back]
        // Only while on top or coming there: with the webcast page sliding in above, Esc is
        // the webcast's.
        enabled: root.StackView.status === StackView.Active || root.StackView.status === StackView.Activating
        onActivated: AppRouter.pop()
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: AppRouter.pop()
    }

    HeroFlight {
        id: flight
        page: root
        tag: detail.heroTag
    }
    // Once the page stands in the window, while the list under it is still shown.
    Component.onCompleted: Qt.callLater(flight.start)
    // Closing: the picture flies back once the list under the page is shown again. A page
    // pushed above this one (the webcast) deactivates it too, but leaves it on the stack.
    StackView.onDeactivating: {
        const stack = root.StackView.view;
        if (stack && !stack.find(function(item) { return item === root }, StackView.DontLoad))
            Qt.callLater(function() { flight.land(view.headerPicture) });
    }

    // In a wide window the page stands in the same centred column as the sections.
    Rectangle {
        anchors.fill: parent
        color: AppPaletteX.pageBackground
    }
    LaunchDetailView {
        id: view
        headerPictureHidden: flight.flying
        objectName: "launchDetailPage"
        width: screenColumn.width
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter
        launch: detail.launch
        detailed: detail.detailed
        loading: detail.loading
        error: detail.error
        onRetryRequested: detail.retry()
    }
}
