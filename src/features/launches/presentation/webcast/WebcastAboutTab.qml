import QtQuick
import Lumavere

// About the broadcast: who shows it, its title and description, three facts,
// and the other video links.
Column {
    id: root

    // The screen's state and texts.
    required property WebcastScreen screen
    readonly property var launch: screen.launch
    readonly property var provider: launch ? launch.provider : undefined
    readonly property var video: launch ? launch.primaryVideo : undefined
    readonly property string description: screen.broadcastDescription
    readonly property int videoCount: launch ? launch.vidUrls.length : 0
    readonly property var otherVideos: screen.otherVideoRows
    readonly property color statusColor: launch ? screen.statusColor : AppPaletteX.palette.textMuted

    spacing: 12

    Row {
        objectName: "broadcaster"
        visible: !!root.provider
        width: parent.width
        spacing: 12

        AgencyAvatar {
            size: 52
            logoUrl: root.provider && root.provider.logo
                     ? (root.provider.logo.thumbnailUrl || root.provider.logo.imageUrl) : undefined
            abbreviation: root.provider ? root.provider.abbrev : ""
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            width: parent.width - 52 - 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                width: parent.width
                text: root.provider ? root.provider.name : ""
                textStyle: AppPaletteX.text.titleMedium
                wrapMode: Text.Wrap
            }
            AppText {
                objectName: "broadcasterLine"
                width: parent.width
                text: root.screen.broadcasterLine
                textStyle: AppPaletteX.text.bodySmall
                wrapMode: Text.Wrap
            }
        }
    }

    AppText {
        objectName: "videoTitle"
        visible: !!root.video && !!root.video.title
        width: parent.width
        text: visible ? root.video.title : ""
        textStyle: AppPaletteX.text.titleSmall
        wrapMode: Text.Wrap
    }

    AppText {
        objectName: "broadcastDescription"
        visible: root.description !== ""
        width: parent.width
        text: root.description
        textStyle: AppPaletteX.text.bodyMedium
        wrapMode: Text.Wrap
    }

    AppCard {
        objectName: "broadcastStats"
        width: parent.width
        radius: 20
        padding: 14

        Row {
            id: stats
            width: parent.width
            readonly property real cell: (width - 2) / 3

            WebcastStat {
                objectName: "startStat"
                width: stats.cell
                icon: "schedule"
                value: root.screen.startStatValue
                caption: root.screen.startStatCaption
            }
            Rectangle { width: 1; height: 36; color: AppPaletteX.palette.border; anchors.verticalCenter: parent.verticalCenter }
            WebcastStat {
                objectName: "statusStat"
                width: stats.cell
                icon: "flag"
                value: root.launch ? root.launch.status.name : ""
                caption: "статус"
                accent: root.statusColor
            }
            Rectangle { width: 1; height: 36; color: AppPaletteX.palette.border; anchors.verticalCenter: parent.verticalCenter }
            WebcastStat {
                objectName: "sourcesStat"
                width: stats.cell
                icon: "videocam"
                value: String(root.videoCount)
                caption: root.screen.sourcesCaption
            }
        }
    }

    SubTitle {
        objectName: "otherVideosTitle"
        visible: root.videoCount >= 2
        width: parent.width
        title: "Другие трансляции"
    }

    Repeater {
        model: root.videoCount >= 2 ? root.otherVideos : []
        delegate: Pressable {
            id: row
            required property var modelData
            objectName: "otherVideo"
            width: root.width
            implicitHeight: 48
            pressedScale: 0.97
            focusRadius: 14
            onClicked: Links.openExternal(row, row.modelData.url)
            Accessible.name: modelData.label

            Rectangle {
                anchors.fill: parent
                radius: 14
                color: row.hovered ? AppPaletteX.palette.surfaceMuted : AppPaletteX.scheme.surface
                border.width: 1
                border.color: AppPaletteX.palette.border

                AppIcon {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "play_circle"
                    size: 22
                    color: AppPaletteX.scheme.primary
                }
                AppText {
                    objectName: "otherVideoLabel"
                    x: 12 + 22 + 10
                    width: parent.width - x - 12 - 16 - 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    textStyle: AppPaletteX.text.bodyMedium
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                AppIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "open_in_new"
                    size: 16
                    color: AppPaletteX.palette.textMuted
                }
            }
        }
    }
}
