import QtQuick
import Lumavere

// Shown when a list comes back empty: icon, title, optional message and an
// optional action (an outlined button made by the caller).
StateViewLayout {
    id: root

    property string title
    property string message
    property Component action: null

    circleColor: AppPaletteX.scheme.primaryContainer
    iconName: "inbox"
    iconColor: AppPaletteX.scheme.primary

    Item { width: 1; height: 16 }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        textStyle: AppPaletteX.text.titleMedium
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 6; visible: !!root.message }
    AppText {
        objectName: "message"
        visible: !!root.message
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.message
        textStyle: AppPaletteX.text.bodySmall
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 16; visible: root.action !== null }
    Loader {
        objectName: "action"
        active: root.action !== null
        visible: active
        sourceComponent: root.action
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
