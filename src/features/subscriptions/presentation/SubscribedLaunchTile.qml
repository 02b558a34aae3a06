import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumavere

// One followed launch as remembered when the user subscribed. Its relative time is taken
// when the tile is built and does not tick.
Pressable {
    id: root

    // A followed-launch snapshot: id, title, net, imageUrl, place.
    property var snapshot
    property bool useUtc: false
    signal unsubscribeRequested(string launchId)
    property date builtAt: new Date()
    readonly property bool past: !!snapshot && snapshot.net < builtAt
    readonly property TimeTexts times: TimeTexts {
        instant: root.snapshot ? root.snapshot.net : undefined
        useUtc: root.useUtc
        now: root.builtAt
    }

    pressedScale: 0.985
    focusRadius: 20
    onClicked: AppRouter.push(AppRouter.launchPath(root.snapshot.id))
    implicitWidth: 360
    implicitHeight: content.implicitHeight + 24
    Accessible.name: snapshot ? snapshot.title : ""

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: AppPaletteX.scheme.surface
        border.width: 1
        border.color: AppPaletteX.withAlpha(AppPaletteX.scheme.primary, 0.35)

        Rectangle {
            objectName: "hoverLayer"
            anchors.fill: parent
            radius: parent.radius
            color: AppPaletteX.scheme.onSurface
            opacity: root.hovered ? 0.04 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 0

            AppImage {
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60
                radius: 14
                source: root.snapshot && root.snapshot.imageUrl ? root.snapshot.imageUrl : ""
                fallbackIcon: "rocket_launch"
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 14
                spacing: 3
                AppText {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: root.snapshot ? root.snapshot.title : ""
                    textStyle: AppPaletteX.text.titleSmall
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "place"
                    visible: !!root.snapshot && !!root.snapshot.place
                    Layout.fillWidth: true
                    text: visible ? root.snapshot.place : ""
                    textStyle: AppPaletteX.text.bodySmall
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    readonly property color lineColor: root.past ? AppPaletteX.palette.textMuted : AppPaletteX.scheme.primary
                    AppIcon {
                        objectName: "statusIcon"
                        name: root.past ? "history" : "notifications_active"
                        size: 14
                        color: parent.lineColor
                    }
                    AppText {
                        objectName: "statusLine"
                        Layout.fillWidth: true
                        text: !root.snapshot ? ""
                              : root.past ? "Состоялся • " + root.times.date
                                          : root.times.relative + " • " + root.times.dateTimeLine
                        textStyle: AppPaletteX.text.bodySmall
                        color: parent.lineColor
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
            }
            SubscribeToggle {
                id: toggle
                objectName: "toggle"
                Layout.leftMargin: 10
                size: 36
                subscribed: true
                accessibleLabel: "Отписаться от " + (root.snapshot ? root.snapshot.title : "")
                AppToolTip { text: toggle.accessibleLabel; visible: toggle.hovered; delay: 500 }
                onClicked: root.unsubscribeRequested(root.snapshot.id)
            }
        }
    }
}
