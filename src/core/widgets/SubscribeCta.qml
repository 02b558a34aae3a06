import QtQuick
import Lumavere

// The follow button at the bottom of the launch detail screen.
Item {
    id: root

    property bool subscribed: false
    signal clicked()
    // 0 = sky blue, 1 = green.
    property real look: subscribed ? 1 : 0
    readonly property color stateColor: AppPaletteX.mix(AppPaletteX.scheme.primary, AppPaletteX.green, look)

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Behavior on look { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

    Item {
        anchors.fill: parent
        BoxShadow {
            z: -1
            color: AppPaletteX.withAlpha(root.stateColor, 0.30)
            radius: 16
            offsetY: 8
            blurRadius: 20
        }
    }

    AppButton {
        id: button
        anchors.fill: parent
        color: root.stateColor
        text: root.subscribed ? "Вы подписаны" : "Подписаться на запуск"
        Accessible.name: text
        onClicked: root.clicked()

        contentItem: Item {
            implicitWidth: Math.max(onRow.implicitWidth, offRow.implicitWidth)
            implicitHeight: Math.max(onRow.implicitHeight, offRow.implicitHeight)
            clip: true

            component CtaRow: Row {
                id: ctaRow
                property alias iconName: icon.name
                property alias label: label.text
                readonly property real available: parent ? parent.width : 0
                x: (available - width) / 2
                spacing: 8
                AppIcon {
                    id: icon
                    size: 20
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    id: label
                    textStyle: AppPaletteX.text.titleMedium
                    color: "white"
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, ctaRow.available - 28)
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            CtaRow { id: onRow; iconName: "notifications_active"; label: "Вы подписаны" }
            CtaRow { id: offRow; iconName: "notifications_none"; label: "Подписаться на запуск" }
        }

        state: root.subscribed ? "on" : "off"
        states: [
            State {
                name: "on"
                PropertyChanges { target: onRow; opacity: 1; y: (onRow.parent.height - onRow.height) / 2 }
                PropertyChanges { target: offRow; opacity: 0; y: (offRow.parent.height - offRow.height) / 2 + 0.4 * offRow.height }
            },
            State {
                name: "off"
                PropertyChanges { target: offRow; opacity: 1; y: (offRow.parent.height - offRow.height) / 2 }
                PropertyChanges { target: onRow; opacity: 0; y: (onRow.parent.height - onRow.height) / 2 + 0.4 * onRow.height }
            }
        ]
        transitions: Transition {
            NumberAnimation { properties: "opacity,y"; duration: 260 }
        }
    }
}
