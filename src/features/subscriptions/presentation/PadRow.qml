import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumavere

// One launch pad: its picture, name, place and launch count, and a follow toggle. The card
// opens the pad's map outside the application; a pad without a map does not react.
Pressable {
    id: root

    property var pad
    readonly property bool followed: !!pad && SubscriptionsStore.padIds.includes(pad.id)
    readonly property bool hasMap: !!pad && !!pad.mapUrl
    PadTexts { id: texts; pad: root.pad; followed: root.followed }

    pressedScale: 0.985
    focusRadius: 20
    interactive: hasMap
    onClicked: Links.openExternal(root, root.pad.mapUrl)
    implicitWidth: 360
    implicitHeight: content.implicitHeight + 24
    Accessible.name: pad ? pad.name : ""

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: AppPaletteX.scheme.surface
        border.width: 1
        border.color: AppPaletteX.palette.border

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
                objectName: "picture"
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60
                radius: 14
                source: texts.picture
                fallbackIcon: "place"
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 14
                spacing: 3
                AppText {
                    objectName: "name"
                    Layout.fillWidth: true
                    text: root.pad ? root.pad.name : ""
                    textStyle: AppPaletteX.text.titleSmall
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "place"
                    Layout.fillWidth: true
                    text: texts.place
                    textStyle: AppPaletteX.text.bodySmall
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "launchCount"
                    visible: !!root.pad && root.pad.totalLaunchCount !== undefined && root.pad.totalLaunchCount !== null
                    Layout.fillWidth: true
                    text: texts.launchCount
                    textStyle: AppPaletteX.text.bodySmall
                    color: AppPaletteX.palette.textMuted
                }
            }
            SubscribeToggle {
                id: toggle
                objectName: "toggle"
                Layout.leftMargin: 10
                size: 36
                subscribed: root.followed
                accessibleLabel: texts.toggleLabel
                AppToolTip { text: toggle.accessibleLabel; visible: toggle.hovered; delay: 500 }
                onClicked: SubscriptionsStore.togglePad(root.pad.id)
            }
        }
    }
}
