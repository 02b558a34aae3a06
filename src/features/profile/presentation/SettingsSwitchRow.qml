import QtQuick
import Lumavere

// A settings line: title and subtitle on the left, a switch on the right. The whole line
// toggles; the switch is the Tab stop (Space, Enter, or the arrows for off and on).
// `checked` follows the store; a toggle only asks, with `toggleRequested(newValue)`.
Item {
    id: root

    property string title
    property string subtitle
    property bool checked: false
    readonly property alias control: toggle

    signal toggleRequested(bool value)

    function ask(value) {
        root.toggleRequested(value)
    }

    implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight) + 16

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: -8
        anchors.rightMargin: -8
        radius: 12
        color: AppPaletteX.scheme.onSurface
        opacity: area.containsMouse ? 0.04 : 0
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.ask(!root.checked)
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            width: parent.width
            text: root.title
            textStyle: AppPaletteX.text.titleSmall
            wrapMode: Text.WordWrap
        }
        AppText {
            width: parent.width
            text: root.subtitle
            textStyle: AppPaletteX.text.bodySmall
            wrapMode: Text.WordWrap
        }
    }

    AppSwitch {
        id: toggle
        objectName: root.objectName ? root.objectName + "Switch" : ""
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checkable: false
        checked: root.checked
        focusPolicy: Qt.StrongFocus
        Accessible.name: root.title
        Accessible.checkable: true
        Accessible.checked: root.checked
        onClicked: root.ask(!root.checked)
        Keys.onReturnPressed: root.ask(!root.checked)
        Keys.onEnterPressed: root.ask(!root.checked)
        Keys.onLeftPressed: if (root.checked) root.ask(false)
        Keys.onRightPressed: if (!root.checked) root.ask(true)

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: AppPaletteX.scheme.primary
            visible: toggle.activeFocus
        }
    }
}
