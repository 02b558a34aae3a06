import QtQuick
import Lumavere

// Shown when a list fails to load: the message and a retry button.
StateViewLayout {
    id: root

    property string message
    // The retry button was pressed.
    signal retryRequested()

    circleColor: AppPaletteX.withAlpha(AppPaletteX.red, 0.10)
    iconName: "satellite_alt"
    iconColor: AppPaletteX.red

    Item { width: 1; height: 16 }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Связь потеряна"
        textStyle: AppPaletteX.text.titleMedium
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 6 }
    AppText {
        objectName: "message"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.message
        textStyle: AppPaletteX.text.bodySmall
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 16 }
    AppOutlinedButton {
        objectName: "retryButton"
        anchors.horizontalCenter: parent.horizontalCenter
        iconName: "refresh"
        iconSize: 18
        minimumHeight: 44
        text: "Повторить"
        onClicked: root.retryRequested()
    }
}
