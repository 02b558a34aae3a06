import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumavere

// The fixed bar under the detail screen: follow the launch, and the way to its video.
Rectangle {
    id: root

    // The screen's state and texts.
    required property LaunchDetailScreen screen
    readonly property var launch: screen.launch
    readonly property bool canSubscribe: screen.canSubscribe
    property bool subscribed: false
    signal subscribeToggled()
    signal webcastRequested()
    readonly property int kind: screen.bottomBar
    readonly property bool live: kind === LaunchDetailScreen.SubscribeWithLiveBar

    implicitHeight: row.implicitHeight + 24
    color: AppPaletteX.scheme.surface
    Rectangle { width: parent.width; height: 1; color: AppPaletteX.palette.border }

    opacity: 0
    transform: Translate { id: shift; y: 0 }
    Component.onCompleted: enter.start()
    ParallelAnimation {
        id: enter
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 450; easing.type: Easing.OutCubic }
        NumberAnimation { target: shift; property: "y"; from: root.implicitHeight; to: 0; duration: 450; easing.type: Easing.OutCubic }
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        y: 12
        spacing: 10

        Pressable {
            id: video
            objectName: "videoButton"
            visible: root.kind === LaunchDetailScreen.SubscribeWithPlayBar || root.live
            implicitWidth: 54
            implicitHeight: 54
            focusRadius: 16
            onClicked: root.webcastRequested()
            Accessible.name: tip
            readonly property string tip: root.live ? "Смотреть эфир" : "Трансляция"
            AppToolTip { text: video.tip; visible: video.hovered; delay: 500 }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: video.hovered ? AppPaletteX.withAlpha(AppPaletteX.scheme.primary, 0.06) : "transparent"
                border.width: 1
                border.color: root.live ? "#FFE5484D" : AppPaletteX.palette.border
                AppIcon {
                    anchors.centerIn: parent
                    name: root.live ? "sensors" : "play_arrow"
                    size: 24
                    color: root.live ? "#FFE5484D" : AppPaletteX.scheme.primary
                }
            }
        }
        SubscribeCta {
            objectName: "subscribeCta"
            visible: root.canSubscribe
            Layout.fillWidth: true
            subscribed: root.subscribed
            onClicked: root.subscribeToggled()
        }
        AppOutlinedButton {
            objectName: "pastButton"
            visible: !root.canSubscribe
            Layout.fillWidth: true
            iconName: "history"
            iconSize: 20
            text: root.kind === LaunchDetailScreen.WatchRecordingBar ? "Смотреть запись" : "Запуск завершён"
            enabled: root.kind === LaunchDetailScreen.WatchRecordingBar
            onClicked: root.webcastRequested()
        }
    }
}
