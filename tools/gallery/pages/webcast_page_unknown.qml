import QtQuick
import Lumavere

// The webcast page of a launch that neither the loaded lists nor the service know.
WebcastPage {
    anchors.fill: parent
    launchId: "00000000-0000-4000-8000-000000000000"
}
