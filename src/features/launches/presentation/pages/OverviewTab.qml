import QtQuick
import QtQuick.Layouts
import Lumavere

// "Обзор": mission, failure, window, weather, rocket, updates and links; each section only
// when the record holds its data.
ColumnLayout {
    id: root

    // The screen's state and texts.
    required property LaunchDetailScreen screen
    readonly property var launch: screen.launch
    readonly property bool detailsLoading: screen.detailsLoading
    readonly property var mission: launch ? launch.mission : undefined
    readonly property var configuration: launch ? launch.rocket.configuration : undefined
    readonly property var updates: launch ? launch.updates : []
    readonly property string windowText: screen.windowText
    readonly property bool hasWeather: screen.hasWeather

    spacing: 0

    SubTitle { Layout.fillWidth: true; title: "О запуске"; visible: !!root.mission && !!root.mission.description }
    AppText {
        Layout.fillWidth: true
        visible: !!root.mission && !!root.mission.description
        text: root.mission && root.mission.description ? root.mission.description : ""
        textStyle: AppPaletteX.text.bodyMedium
        wrapMode: Text.Wrap
    }

    SubTitle { Layout.fillWidth: true; title: "Причина неудачи"; visible: !!root.launch && !!root.launch.failReason }
    AppText {
        Layout.fillWidth: true
        visible: !!root.launch && !!root.launch.failReason
        text: root.launch && root.launch.failReason ? root.launch.failReason : ""
        textStyle: AppPaletteX.text.bodyMedium
        wrapMode: Text.Wrap
    }

    SubTitle { Layout.fillWidth: true; title: "Пусковое окно"; visible: root.windowText !== "" }
    AppText {
        objectName: "windowText"
        Layout.fillWidth: true
        visible: root.windowText !== ""
        text: root.windowText
        textStyle: AppPaletteX.text.bodyMedium
        wrapMode: Text.Wrap
    }
    AppText {
        objectName: "precisionLine"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: root.windowText !== "" && text !== ""
        text: root.screen.precisionLine
        textStyle: AppPaletteX.text.bodySmall
        wrapMode: Text.Wrap
    }

    SubTitle { Layout.fillWidth: true; title: "Погода"; visible: root.hasWeather }
    RowLayout {
        Layout.fillWidth: true
        visible: root.hasWeather
        spacing: 12
        Rectangle {
            id: track
            Layout.fillWidth: true
            height: 8
            radius: 6
            color: AppPaletteX.palette.surfaceMuted
            Rectangle {
                id: fill
                objectName: "weatherFill"
                property real fraction: 0
                height: parent.height
                radius: 6
                width: parent.width * fraction
                color: root.screen.weatherColor
                NumberAnimation on fraction {
                    running: root.hasWeather
                    to: root.hasWeather ? Math.min(1, root.launch.probability / 100) : 0
                    duration: 900
                    easing.type: Easing.OutCubic
                }
            }
        }
        AppText {
            text: root.screen.weatherText
            textStyle: AppPaletteX.text.labelMedium
        }
    }
    AppText {
        Layout.fillWidth: true
        Layout.topMargin: 6
        visible: root.hasWeather && !!root.launch.weatherConcerns
        text: root.hasWeather && root.launch.weatherConcerns ? root.launch.weatherConcerns : ""
        textStyle: AppPaletteX.text.bodySmall
        wrapMode: Text.Wrap
    }

    SubTitle { Layout.fillWidth: true; title: "Ракета"; visible: !!root.configuration }
    RowLayout {
        Layout.fillWidth: true
        visible: !!root.configuration
        spacing: 12
        AppImage {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            radius: 14
            source: root.configuration && root.configuration.image ? root.configuration.image.thumbnailUrl
                    : root.launch && root.launch.image ? root.launch.image.thumbnailUrl : ""
            fallbackIcon: "rocket_launch"
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                Layout.fillWidth: true
                text: root.configuration ? root.configuration.fullName : ""
                textStyle: AppPaletteX.text.titleSmall
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: root.screen.rocketLine
                textStyle: AppPaletteX.text.bodySmall
                wrapMode: Text.Wrap
            }
        }
    }

    SubTitle {
        objectName: "updatesTitle"
        Layout.fillWidth: true
        title: "Обновления"
        visible: root.detailsLoading || root.updates.length > 0
        AppText {
            visible: !root.detailsLoading
            text: root.screen.updatesCountLabel
            textStyle: AppPaletteX.text.labelSmall
            color: AppPaletteX.palette.textMuted
        }
    }
    SkeletonShimmer {
        objectName: "updatesSkeleton"
        visible: root.detailsLoading
        Layout.fillWidth: true
        Column {
            width: root.width
            spacing: 8
            SkeletonLine { width: parent.width; height: 14 }
            SkeletonLine { width: 220; height: 14 }
            SkeletonLine { width: 160; height: 14 }
        }
    }
    Column {
        visible: !root.detailsLoading
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: root.detailsLoading ? [] : root.updates.slice(0, 6)
            delegate: UpdateTile {
                id: tile
                required property var modelData
                required property int index
                width: parent.width
                update: modelData
                useUtc: root.screen.useUtc
                opacity: 0
                transform: Translate { id: tileShift; y: 0 }
                Component.onCompleted: tileEnter.start()
                SequentialAnimation {
                    id: tileEnter
                    PauseAnimation { duration: tile.index * 50 }
                    ParallelAnimation {
                        NumberAnimation { target: tile; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutCubic }
                        NumberAnimation { target: tileShift; property: "y"; from: 0.06 * tile.height; to: 0; duration: 300; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }

    SubTitle { Layout.fillWidth: true; title: "Ссылки"; visible: !!root.launch && root.launch.infoUrls.length > 0 }
    Flow {
        Layout.fillWidth: true
        visible: !!root.launch && root.launch.infoUrls.length > 0
        spacing: 8
        Repeater {
            model: root.launch ? root.launch.infoUrls.slice(0, 6) : []
            delegate: LinkChip { required property string modelData; url: modelData; iconName: "link" }
        }
    }
}
