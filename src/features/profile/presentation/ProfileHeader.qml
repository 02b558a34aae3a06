import QtQuick
import Lumavere

// The navy card on top of the profile: who is watching, and how much they follow.
Item {
    id: root

    property int launchCount: 0
    property int agencyCount: 0
    property int padCount: 0

    implicitHeight: content.implicitHeight + 40

    BoxShadow {
        color: AppPaletteX.palette.shadow
        radius: 28
        offsetY: 12
        blurRadius: 28
    }
    GradientBox {
        anchors.fill: parent
        radius: 28
        startColor: AppPaletteX.navyTop
        endColor: AppPaletteX.navyBottom
    }

    Column {
        id: content
        x: 20
        y: 20
        width: root.width - 40
        spacing: 20

        Row {
            width: parent.width
            spacing: 14

            Rectangle {
                width: 60
                height: 60
                radius: 30
                color: Qt.rgba(1, 1, 1, 0.12)
                AppIcon {
                    anchors.centerIn: parent
                    name: "person"
                    size: 30
                    color: "white"
                }
            }
            Column {
                width: parent.width - 60 - 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    width: parent.width
                    text: "Наблюдатель"
                    textStyle: AppPaletteX.text.titleLarge
                    color: "white"
                    elide: Text.ElideRight
                }
                AppText {
                    width: parent.width
                    text: "Следи. Вдохновляйся. Будь ближе к космосу."
                    textStyle: AppPaletteX.text.bodySmall
                    color: Qt.rgba(1, 1, 1, 0.7)
                    wrapMode: Text.WordWrap
                }
            }
        }

        Row {
            width: parent.width
            ProfileCounter {
                objectName: "launchCounter"
                width: parent.width / 3
                count: root.launchCount
                one: "миссия"; few: "миссии"; many: "миссий"
            }
            ProfileCounter {
                objectName: "agencyCounter"
                width: parent.width / 3
                count: root.agencyCount
                one: "агентство"; few: "агентства"; many: "агентств"
            }
            ProfileCounter {
                objectName: "padCounter"
                width: parent.width / 3
                count: root.padCount
                one: "площадка"; few: "площадки"; many: "площадок"
            }
        }
    }
}
