import QtQuick
import Lumavere

// The launch's events relative to lift-off on a vertical rail, lift-off
// itself highlighted, followed by a note on how to read it (or, for a
// timeline made up from the launch window, that the real one comes later).
// Rows enter one after another when the timeline is created. It never reads
// the clock: nothing marks the present moment.
Column {
    id: root

    // TimelineEvent records in the order to show (a launch's effectiveTimeline).
    property var events: []
    // The events were made up from the launch window, not sent by the service.
    property bool synthetic: false
    readonly property var rows: timeline.rows
    readonly property int note: timeline.note
    TimelineRows { id: timeline; events: root.events; synthetic: root.synthetic }

    component TimelineRow: Item {
        id: row

        property var event
        property bool isFirst: false
        property bool isLast: false
        property bool isLiftoff: false
        property int enterDelay: 0
        readonly property real dotSize: isLiftoff ? 16 : 12
        readonly property real connectorHeight: Math.max(0, (height - dotSize) / 2)

        implicitHeight: texts.implicitHeight
        Accessible.role: Accessible.StaticText
        Accessible.name: event ? event.tLabel + " " + event.label : ""

        opacity: 0
        transform: Translate { id: shift; x: row.width * 0.06 }
        Component.onCompleted: entrance.start()
        SequentialAnimation {
            id: entrance
            PauseAnimation { duration: row.enterDelay }
            ParallelAnimation {
                NumberAnimation { target: row; property: "opacity"; to: 1; duration: 320; easing.type: Easing.OutCubic }
                NumberAnimation { target: shift; property: "x"; to: 0; duration: 320; easing.type: Easing.OutCubic }
            }
        }

        Item {
            objectName: "rail"
            width: 28
            height: parent.height

            Rectangle {
                objectName: "upperConnector"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 2
                height: row.connectorHeight
                color: row.isFirst ? "transparent" : AppPaletteX.palette.border
            }
            Rectangle {
                objectName: "dot"
                anchors.horizontalCenter: parent.horizontalCenter
                y: row.connectorHeight
                width: row.dotSize
                height: row.dotSize
                radius: width / 2
                color: row.isLiftoff ? AppPaletteX.scheme.primary : AppPaletteX.scheme.surface
                border.width: 2
                border.color: AppPaletteX.scheme.primary

                BoxShadow {
                    z: -1
                    visible: row.isLiftoff
                    color: AppPaletteX.withAlpha(AppPaletteX.scheme.primary, 0.35)
                    radius: row.dotSize / 2
                    blurRadius: 10
                }
            }
            Rectangle {
                objectName: "lowerConnector"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 2
                height: row.connectorHeight
                color: row.isLast ? "transparent" : AppPaletteX.palette.border
            }
        }

        Column {
            id: texts
            x: 28 + 12
            width: parent.width - x
            topPadding: 10
            bottomPadding: 10
            spacing: 2

            TabularText {
                objectName: "tLabel"
                text: row.event ? row.event.tLabel : ""
                textStyle: AppPaletteX.text.labelLarge
                color: row.isLiftoff ? AppPaletteX.scheme.primary : AppPaletteX.scheme.onSurface
            }
            AppText {
                objectName: "label"
                width: parent.width
                text: row.event ? row.event.label : ""
                textStyle: AppPaletteX.text.bodySmall
                color: row.isLiftoff ? AppPaletteX.scheme.onSurface : textStyle.color
                wrapMode: Text.Wrap
            }
        }
    }

    Repeater {
        model: root.rows
        delegate: TimelineRow {
            required property var modelData
            required property int index
            objectName: "timelineRow" + index
            width: root.width
            event: modelData.event
            isFirst: modelData.isFirst
            isLast: modelData.isLast
            isLiftoff: modelData.isLiftoff
            enterDelay: modelData.enterDelay
        }
    }

    // The made-up timeline says where the real one will come from.
    Item {
        id: syntheticNote
        objectName: "syntheticNote"
        visible: root.note === TimelineRows.SyntheticNote
        width: root.width
        height: 12 + syntheticText.implicitHeight
        opacity: 0

        Component.onCompleted: if (visible) noteEntrance.start()
        SequentialAnimation {
            id: noteEntrance
            PauseAnimation { duration: timeline.noteEnterDelay }
            NumberAnimation { target: syntheticNote; property: "opacity"; to: 1; duration: 320; easing.type: Easing.OutCubic }
        }

        AppIcon {
            y: 12
            name: "info"
            variant: "Outlined"
            size: 16
            color: AppPaletteX.palette.textMuted
        }
        AppText {
            id: syntheticText
            objectName: "syntheticNoteText"
            x: 16 + 8
            y: 12
            width: parent.width - x
            text: "Подробный таймлайн полёта появится в Launch Library ближе к старту."
            textStyle: AppPaletteX.text.bodySmall
            wrapMode: Text.Wrap
        }
    }

    AppText {
        objectName: "serviceNote"
        visible: root.note === TimelineRows.ServiceNote
        width: root.width
        topPadding: 8
        text: "T-0 — момент старта. Отрицательные значения — до старта, положительные — после."
        textStyle: AppPaletteX.text.bodySmall
        color: AppPaletteX.scheme.onSurfaceVariant
        wrapMode: Text.Wrap
    }
}
