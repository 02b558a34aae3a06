import QtQuick
import QtQuick.Layouts
import Lumavere

// "Полезная нагрузка": payloads, the stages and the rocket's specifications.
ColumnLayout {
    id: root

    // The screen's state and texts.
    required property LaunchDetailScreen screen
    readonly property var launch: screen.launch
    readonly property bool detailsLoading: screen.detailsLoading
    readonly property var payloads: screen.payloadRows
    readonly property var stages: screen.stageRows
    readonly property var specs: screen.rocketSpecs
    readonly property var configuration: launch ? launch.rocket.configuration : undefined

    spacing: 0

    SubTitle { Layout.fillWidth: true; title: "Полезная нагрузка" }
    SkeletonShimmer {
        objectName: "payloadSkeleton"
        visible: root.detailsLoading
        Layout.fillWidth: true
        Column {
            width: root.width
            spacing: 8
            SkeletonBox { width: parent.width; height: 72; radius: 16 }
            SkeletonBox { width: parent.width; height: 72; radius: 16 }
        }
    }
    EmptyView {
        objectName: "payloadEmpty"
        visible: !root.detailsLoading && root.payloads.length === 0
        Layout.fillWidth: true
        compact: true
        iconName: "inventory_2"
        title: "Данные пока не опубликованы"
        message: "Состав полезной нагрузки появится, когда его раскроет оператор запуска."
    }
    Column {
        visible: !root.detailsLoading
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: root.detailsLoading ? [] : root.payloads
            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                width: parent.width
                height: cardRow.implicitHeight + 28
                radius: 16
                color: AppPaletteX.palette.surfaceMuted
                opacity: 0
                transform: Translate { id: cardShift; y: 0 }
                Component.onCompleted: cardEnter.start()
                SequentialAnimation {
                    id: cardEnter
                    PauseAnimation { duration: card.index * 60 }
                    ParallelAnimation {
                        NumberAnimation { target: card; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutCubic }
                        NumberAnimation { target: cardShift; property: "y"; from: 0.06 * card.height; to: 0; duration: 300; easing.type: Easing.OutCubic }
                    }
                }
                RowLayout {
                    id: cardRow
                    x: 14; y: 14
                    width: parent.width - 28
                    spacing: 12
                    AppImage {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: 52
                        Layout.preferredHeight: 52
                        radius: 12
                        source: card.modelData.payload.image ? card.modelData.payload.image.thumbnailUrl : ""
                        fallbackIcon: "satellite_alt"
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 2
                        AppText {
                            Layout.fillWidth: true
                            text: card.modelData.title
                            textStyle: AppPaletteX.text.titleSmall
                            wrapMode: Text.Wrap
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: card.modelData.line
                            textStyle: AppPaletteX.text.bodySmall
                            wrapMode: Text.Wrap
                        }
                        AppText {
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            visible: !!card.modelData.payload.description
                            text: card.modelData.payload.description ? card.modelData.payload.description : ""
                            textStyle: AppPaletteX.text.bodySmall
                            color: AppPaletteX.scheme.onSurface
                            wrapMode: Text.Wrap
                            maximumLineCount: 4
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    SubTitle { Layout.fillWidth: true; title: "Ступени"; visible: root.stages.length > 0 }
    Repeater {
        model: root.stages
        delegate: Rectangle {
            id: stage
            required property var modelData
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            implicitHeight: stageRow.implicitHeight + 28
            radius: 16
            color: AppPaletteX.palette.surfaceMuted
            readonly property bool landed: stage.modelData.stage.landingSuccess === true
            readonly property bool landingKnown: stage.modelData.stage.landingSuccess === true || stage.modelData.stage.landingSuccess === false
            RowLayout {
                id: stageRow
                x: 14; y: 14
                width: parent.width - 28
                spacing: 12
                AppIcon { name: "layers"; color: AppPaletteX.scheme.primary }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AppText {
                        Layout.fillWidth: true
                        text: stage.modelData.title
                        textStyle: AppPaletteX.text.titleSmall
                        wrapMode: Text.Wrap
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: stage.modelData.line
                        textStyle: AppPaletteX.text.bodySmall
                        wrapMode: Text.Wrap
                    }
                }
                AppIcon {
                    visible: stage.landingKnown
                    name: stage.landed ? "check_circle" : "cancel"
                    color: stage.landed ? "#FF1FB57A" : "#FFE5484D"
                }
            }
        }
    }

    SubTitle { Layout.fillWidth: true; title: root.screen.rocketSpecsTitle; visible: root.specs.length > 0 }
    SpecGrid {
        objectName: "rocketSpecs"
        Layout.fillWidth: true
        visible: root.specs.length > 0
        specs: root.specs
    }
    AppText {
        Layout.fillWidth: true
        Layout.topMargin: 12
        visible: !!root.configuration && !!root.configuration.description
        text: root.configuration && root.configuration.description ? root.configuration.description : ""
        textStyle: AppPaletteX.text.bodySmall
        wrapMode: Text.Wrap
    }
}
