import QtQuick
import Lumavere

// A video that plays outside the application: its picture under a dark veil,
// a pulsing play circle and who shows it. A tap opens the address.
Pressable {
    id: root

    property var video
    property string fallbackImage
    // The button's words: where the video opens.
    property string openLabel
    readonly property string picture: video && video.featureImage ? video.featureImage : fallbackImage

    pressedScale: 0.98
    focusRadius: 20
    onClicked: Links.openExternal(root, root.video.url)
    Accessible.name: label.text

    Item {
        anchors.fill: parent

        AppImage {
            anchors.fill: parent
            radius: 20
            source: root.picture
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Qt.rgba(0, 0, 0, root.hovered ? 0.38 : 0.45)
            Behavior on color { ColorAnimation { duration: 120 } }
        }

        Rectangle {
            id: playCircle
            objectName: "playCircle"
            anchors.centerIn: parent
            width: 68
            height: 68
            radius: 34
            color: Qt.rgba(1, 1, 1, 0.92)

            AppIcon {
                anchors.centerIn: parent
                name: "play_arrow"
                size: 40
                color: "#1B1F2A"
            }

            // Breathes while the card is on screen.
            SequentialAnimation on scale {
                running: root.visible && root.Window.window !== null
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.06; duration: 1200; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1.06; to: 1; duration: 1200; easing.type: Easing.InOutQuad }
            }
        }

        AppText {
            id: label
            objectName: "openLabel"
            x: 14
            width: parent.width - 28
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            text: root.openLabel
            textStyle: AppPaletteX.text.labelMedium
            color: "white"
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
