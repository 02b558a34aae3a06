import QtQuick
import QtQuick.Layouts
import Lumavere

// "О миссии": mission, programs, the launch provider and the pad.
ColumnLayout {
    id: root

    // The screen's state and texts.
    required property LaunchDetailScreen screen
    readonly property var launch: screen.launch
    readonly property var mission: launch ? launch.mission : undefined
    readonly property var provider: launch ? launch.provider : undefined
    readonly property var pad: launch ? launch.pad : undefined

    spacing: 0

    SubTitle { Layout.fillWidth: true; title: "Миссия"; visible: !!root.mission }
    SpecGrid {
        Layout.fillWidth: true
        visible: !!root.mission
        specs: root.screen.missionSpecs
    }
    SubTitle { Layout.fillWidth: true; title: "Заказчики"; visible: !!root.mission && root.mission.agencies.length > 0 }
    Repeater {
        model: root.mission ? root.mission.agencies : []
        // Tiles carry their own 8 px above and below, so they stand with no gap between them.
        delegate: AgencyTile {
            required property var modelData
            objectName: "customerTile"
            Layout.fillWidth: true
            agency: modelData
            subtitle: modelData.typeLabel
        }
    }

    Repeater {
        model: root.launch ? root.launch.programs : []
        delegate: ColumnLayout {
            id: program
            required property var modelData
            Layout.fillWidth: true
            spacing: 0
            SubTitle { Layout.fillWidth: true; title: "Программа" }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                AppImage {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 56
                    Layout.preferredHeight: 56
                    radius: 14
                    source: program.modelData.image ? program.modelData.image.thumbnailUrl : ""
                    fallbackIcon: "public"
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AppText {
                        Layout.fillWidth: true
                        text: program.modelData.name
                        textStyle: AppPaletteX.text.titleSmall
                        wrapMode: Text.Wrap
                    }
                    AppText {
                        Layout.fillWidth: true
                        visible: !!program.modelData.description
                        text: program.modelData.description ? program.modelData.description : ""
                        textStyle: AppPaletteX.text.bodySmall
                        wrapMode: Text.Wrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }

    SubTitle { Layout.fillWidth: true; title: "Оператор запуска"; visible: !!root.provider }
    AgencyTile {
        id: providerTile
        objectName: "providerTile"
        Layout.fillWidth: true
        visible: !!root.provider
        agency: root.provider
        subtitle: root.screen.providerLine
    }
    AppText {
        objectName: "providerDescription"
        Layout.fillWidth: true
        visible: !!root.provider && !!root.provider.description
        text: root.provider && root.provider.description ? root.provider.description : ""
        textStyle: AppPaletteX.text.bodySmall
        wrapMode: Text.Wrap
        maximumLineCount: 6
        elide: Text.ElideRight
    }
    Flow {
        Layout.fillWidth: true
        Layout.topMargin: 10
        visible: !!root.provider && (!!root.provider.infoUrl || !!root.provider.wikiUrl)
        spacing: 8
        LinkChip {
            visible: !!root.provider && !!root.provider.infoUrl
            url: root.provider && root.provider.infoUrl ? root.provider.infoUrl : ""
            label: "Сайт"
            iconName: "language"
        }
        LinkChip {
            visible: !!root.provider && !!root.provider.wikiUrl
            url: root.provider && root.provider.wikiUrl ? root.provider.wikiUrl : ""
            label: "Википедия"
            iconName: "menu_book"
        }
    }

    SubTitle { Layout.fillWidth: true; title: "Площадка"; visible: !!root.pad }
    AppImage {
        Layout.fillWidth: true
        Layout.preferredHeight: 140
        Layout.bottomMargin: 10
        visible: !!root.pad && !!root.pad.mapImage
        radius: 16
        source: root.pad && root.pad.mapImage ? root.pad.mapImage : ""
        fallbackIcon: "map"
    }
    AppText {
        Layout.fillWidth: true
        visible: !!root.pad
        text: root.pad ? root.pad.name : ""
        textStyle: AppPaletteX.text.titleSmall
        wrapMode: Text.Wrap
    }
    AppText {
        Layout.fillWidth: true
        visible: !!root.pad && !!root.pad.location
        text: root.pad && root.pad.location ? root.pad.location.name : ""
        textStyle: AppPaletteX.text.bodySmall
        wrapMode: Text.Wrap
    }
    Flow {
        Layout.fillWidth: true
        Layout.topMargin: 10
        visible: !!root.pad
        spacing: 8
        LinkChip {
            visible: !!root.pad && !!root.pad.mapUrl
            url: root.pad && root.pad.mapUrl ? root.pad.mapUrl : ""
            label: "На карте"
            iconName: "map"
        }
        Tag {
            visible: label !== ""
            label: root.screen.padLaunchesLabel
        }
    }
}
