import QtQuick
import Lumavere

// "В ЭФИРЕ" with a pulsing red dot.
Rectangle {
    id: root

    color: AppPaletteX.withAlpha(AppPaletteX.red, 0.12)
    radius: height / 2
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Rectangle {
            id: dot
            width: 7
            height: 7
            radius: 3.5
            color: AppPaletteX.red
            anchors.verticalCenter: parent.verticalCenter
            scale: 0.7
            opacity: 0.55

            // Runs only while the badge is on screen.
            SequentialAnimation {
                running: root.visible && root.Window.window !== null
                loops: Animation.Infinite
                ParallelAnimation {
                    NumberAnimation { target: dot; property: "scale"; from: 0.7; to: 1.15; duration: 900; easing.type: Easing.InOutCubic }
                    NumberAnimation { target: dot; property: "opacity"; from: 0.55; to: 1.0; duration: 900; easing.type: Easing.InOutCubic }
                }
                ParallelAnimation {
                    NumberAnimation { target: dot; property: "scale"; from: 1.15; to: 0.7; duration: 900; easing.type: Easing.InOutCubic }
                    NumberAnimation { target: dot; property: "opacity"; from: 1.0; to: 0.55; duration: 900; easing.type: Easing.InOutCubic }
                }
            }
        }
        AppText {
            id: label
            text: "В ЭФИРЕ"
            textStyle: AppPaletteX.text.labelSmall
            font.letterSpacing: 0.6
            color: AppPaletteX.red
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
