import QtQuick
import QtQuick.Layouts
import Lumavere

// Title, mission text, tags and the three information cells of a launch.
ColumnLayout {
    id: root

    // The screen's state and texts.
    required property LaunchDetailScreen screen
    readonly property var launch: screen.launch
    readonly property string missionText: launch && launch.mission && launch.mission.description ? launch.mission.description : ""

    spacing: 0
    opacity: 0
    transform: Translate { id: shift; y: 0 }
    Component.onCompleted: enter.start()
    ParallelAnimation {
        id: enter
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 350; easing.type: Easing.OutCubic }
        NumberAnimation { target: shift; property: "y"; from: 0.04 * root.height; to: 0; duration: 350; easing.type: Easing.OutCubic }
    }

    AppText {
        objectName: "summaryTitle"
        Layout.fillWidth: true
        text: root.launch ? root.launch.displayTitle : ""
        textStyle: AppPaletteX.text.headlineSmall
        wrapMode: Text.Wrap
        // Real titles take two or three lines; an endless one stops here.
        maximumLineCount: 6
        elide: Text.ElideRight
    }
    AppText {
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: root.missionText !== ""
        text: root.missionText
        textStyle: AppPaletteX.text.bodyMedium
        color: AppPaletteX.palette.textMuted
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Flow {
        objectName: "summaryTags"
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 6
        Repeater {
            model: root.screen.summaryTags
            delegate: Tag { required property string modelData; label: modelData }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 18
        spacing: 8
        InfoCell {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            icon: "schedule"
            caption: root.screen.dateCaption
            value: root.screen.timeCellValue
        }
        InfoCell {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            icon: "place"
            caption: "Площадка"
            value: root.screen.placeCellValue
        }
        InfoCell {
            objectName: "statusCell"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            icon: "flag"
            caption: "Статус"
            value: root.launch ? root.launch.status.name : ""
            valueColor: root.screen.statusColor
        }
    }
}
