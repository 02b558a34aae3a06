import QtQuick
import QtQuick.Layouts
import Lumavere

// The launch picture behind the detail header, with the live state at its bottom.
Item {
    id: root

    // The screen's state and texts.
    required property LaunchDetailScreen screen
    readonly property var launch: screen.launch
    readonly property real expansion: screen.expansion
    readonly property bool canSubscribe: screen.canSubscribe
    property bool pictureHidden: false
    // The picture and its scrim; the collapsed toolbar fades them out for its plain surface.
    property real pictureOpacity: 1
    readonly property alias picture: picture
    readonly property int badge: screen.headerBadge

    AppImage {
        id: picture
        objectName: "headerImage"
        // The card or row that opened the screen carries the same tag.
        readonly property string heroTag: root.screen.heroTag
        anchors.fill: parent
        opacity: root.pictureHidden ? 0 : root.pictureOpacity
        source: root.launch && root.launch.image ? root.launch.image.imageUrl : ""
        fallbackIcon: "rocket_launch"
    }
    Rectangle {
        objectName: "headerScrim"
        anchors.fill: parent
        opacity: root.pictureOpacity
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#66000000" }
            GradientStop { position: 0.25; color: "#00000000" }
            GradientStop { position: 0.70; color: "#00000000" }
            GradientStop { position: 1.0; color: "#99000000" }
        }
    }

    RowLayout {
        id: badges
        objectName: "headerBadges"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 44
        opacity: Math.max(0, Math.min(1, root.expansion)) * entrance.opacity
        transform: Translate { y: entrance.slide * badges.height }
        spacing: 0

        QtObject {
            id: entrance
            property real opacity: 0
            property real slide: 0.3
        }
        SequentialAnimation {
            running: true
            PauseAnimation { duration: 150 }
            ParallelAnimation {
                NumberAnimation { target: entrance; property: "opacity"; to: 1; duration: 400; easing.type: Easing.OutCubic }
                NumberAnimation { target: entrance; property: "slide"; to: 0; duration: 400; easing.type: Easing.OutCubic }
            }
        }

        LiveBadge { visible: root.badge === LaunchDetailScreen.LiveBadge }
        Rectangle {
            visible: root.badge === LaunchDetailScreen.RelativeTimeBadge
            color: "#FF1AA9E8"
            radius: height / 2
            implicitWidth: relative.implicitWidth + 20
            implicitHeight: relative.implicitHeight + 12
            RelativeTimeText {
                id: relative
                anchors.centerIn: parent
                time: root.launch ? root.launch.net : undefined
                textStyle: AppPaletteX.text.labelSmall
                color: "white"
            }
        }
        AccentBadge {
            visible: root.badge === LaunchDetailScreen.StatusBadge
            label: root.launch ? root.launch.status.name : ""
            color: root.screen.statusColor
        }
        Item { Layout.fillWidth: true }
        CountdownText {
            visible: root.canSubscribe
            target: root.launch ? root.launch.net : undefined
            textStyle: AppPaletteX.text.labelLarge
            color: "white"
        }
    }
}
