import QtQuick
import Lumavere

// The screen of one launch, above the shell. Esc, Alt+Left and the mouse's back button
// close it, as the back button does.
FocusScope {
    id: root

    property string launchId

    focus: true

    LaunchDetail {
        id: detail
        launchId: root.launchId
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left", StandardKey.Back]
        enabled: root.visible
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
        tag: LaunchCards.launchHeroTag(root.launchId)
    }
    // Once the page stands in the window, while the list under it is still shown.
    Component.onCompleted: Qt.callLater(flight.start)

    LaunchDetailView {
        id: view
        headerPictureHidden: flight.flying
        objectName: "launchDetailPage"
        anchors.fill: parent
        launch: detail.launch
        detailed: detail.detailed
        loading: detail.loading
        error: detail.error
        retryCallback: function() { detail.retry() }
    }
}
