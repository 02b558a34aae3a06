import QtQuick
import Lumavere

// The whole window content with one section on show.
AppContent {
    property string location: "/launches"

    anchors.fill: parent
    Component.onCompleted: AppRouter.go(location)
}
