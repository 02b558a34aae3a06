import QtQuick
import QtQuick.Controls.Material.impl as MaterialImpl
import Lumavere

// The bottom bar: five equal items and a sliding selection indicator.
Item {
    id: bar

    property var items: NavItems.items
    property int currentIndex: 0
    signal selected(int index)

    readonly property int contentHeight: 64
    property real bottomInset: 0

    implicitHeight: contentHeight + bottomInset

    Rectangle {
        anchors.fill: parent
        color: AppPaletteX.scheme.surface

        BoxShadow {
            z: -1
            color: AppPaletteX.palette.shadow
            radius: 0
            offsetY: -6
            blurRadius: 24
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: AppPaletteX.palette.border
    }

    Item {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: bar.contentHeight

        Row {
            anchors.fill: parent
            Repeater {
                model: bar.items
                delegate: NavButton {
                    required property var modelData
                    required property int index
                    width: content.width / bar.items.length
                    height: content.height
                    item: modelData
                    selected: index === bar.currentIndex
                    onTapped: bar.selected(index)
                }
            }
        }

        Rectangle {
            id: indicator
            objectName: "navIndicator"
            width: 28
            height: 3
            radius: 2
            color: AppPaletteX.scheme.primary
            y: content.height - 6 - height
            x: bar.currentIndex * (content.width / bar.items.length) + content.width / bar.items.length / 2 - 14
            Behavior on x {
                NumberAnimation { duration: 380; easing.type: Easing.OutBack }
            }
        }
    }

    component NavButton: Item {
        id: button

        property var item
        property bool selected: false
        signal tapped()

        readonly property color tint: selected ? AppPaletteX.scheme.primary : AppPaletteX.palette.textMuted

        Accessible.role: Accessible.Button
        Accessible.name: item.label
        Accessible.selected: selected
        Accessible.onPressAction: tapped()

        MaterialImpl.Ripple {
            anchors.centerIn: parent
            width: 72
            height: 72
            clipRadius: 36
            pressed: tapArea.pressed
            anchor: tapArea
            active: tapArea.pressed
            color: Qt.rgba(button.tint.r, button.tint.g, button.tint.b, 0.12)
        }

        Column {
            anchors.centerIn: parent
            spacing: 4

            Item {
                id: iconBox
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24
                height: 24
                scale: button.selected ? 1.12 : 1.0
                Behavior on scale {
                    NumberAnimation { duration: 320; easing.type: Easing.OutBack }
                }

                // The two icons cross-switch: the outgoing shrinks and fades, the incoming grows in.
                AppIcon {
                    anchors.centerIn: parent
                    name: button.item.icon
                    variant: button.item.iconVariant
                    size: 24
                    color: button.tint
                    opacity: button.selected ? 0 : 1
                    scale: button.selected ? 0.6 : 1
                    Behavior on opacity { NumberAnimation { duration: 220 } }
                    Behavior on scale { NumberAnimation { duration: 220 } }
                }
                AppIcon {
                    anchors.centerIn: parent
                    name: button.item.selectedIcon
                    variant: button.item.selectedVariant
                    size: 24
                    color: button.tint
                    opacity: button.selected ? 1 : 0
                    scale: button.selected ? 1 : 0.6
                    Behavior on opacity { NumberAnimation { duration: 220 } }
                    Behavior on scale { NumberAnimation { duration: 220 } }
                }
            }

            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, button.width - 8)
                text: button.item.label
                textStyle: AppPaletteX.text.labelSmall
                font.pixelSize: 11
                color: button.tint
                elide: Text.ElideRight
                maximumLineCount: 1
                Behavior on color { ColorAnimation { duration: 200 } }
            }
        }

        MouseArea {
            id: tapArea
            anchors.fill: parent
            onClicked: button.tapped()
        }
    }
}
