import QtQuick
import Lumavere

// The webcast screen for a known launch: the title with its status marker,
// the player card, the three tabs and the open tab's body.
Column {
    id: root

    property var launch
    property bool detailsLoading: false
    property bool useUtc: false
    property int tab: 1
    signal tabChosen(int index)
    // Decided when the screen is built, not on every clock tick.
    property date builtAt
    readonly property int marker: webcastScreen.marker

    Clock { id: clock }
    WebcastScreen {
        id: webcastScreen
        launch: root.launch
        useUtc: root.useUtc
        builtAt: root.builtAt
        scheme: AppPaletteX.scheme
    }
    Component.onCompleted: builtAt = clock.now

    spacing: 12

    Row {
        objectName: "webcastHeader"
        width: parent.width
        spacing: 10

        AppText {
            id: heading
            text: "Прямая трансляция"
            textStyle: AppPaletteX.text.headlineSmall
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Heading
        }
        LiveBadge {
            objectName: "liveMarker"
            visible: root.marker === WebcastScreen.LiveMarker
            anchors.verticalCenter: parent.verticalCenter
        }
        Tag {
            objectName: "countdownMarker"
            visible: root.marker === WebcastScreen.CountdownMarker
            anchors.verticalCenter: parent.verticalCenter
            iconName: "schedule"
            accentColor: AppPaletteX.scheme.primary
            label: webcastScreen.startsIn
        }
        Tag {
            objectName: "recordingMarker"
            visible: root.marker === WebcastScreen.RecordingMarker
            anchors.verticalCenter: parent.verticalCenter
            iconName: "history"
            label: "Запись"
        }
    }

    AppText {
        objectName: "webcastTitle"
        width: parent.width
        text: root.launch ? root.launch.displayTitle : ""
        textStyle: AppPaletteX.text.bodyMedium
        color: AppPaletteX.palette.textMuted
        wrapMode: Text.Wrap
        // Real titles take two or three lines; an endless one stops here.
        maximumLineCount: 6
        elide: Text.ElideRight
    }

    WebcastPlayerArea {
        id: player
        width: parent.width
        launch: root.launch
        detailsLoading: root.detailsLoading
        openVideoLabel: webcastScreen.openVideoLabel
        opacity: 0
        scale: 0.97

        ParallelAnimation {
            running: true
            NumberAnimation { target: player; property: "opacity"; to: 1; duration: 400; easing.type: Easing.OutCubic }
            NumberAnimation { target: player; property: "scale"; to: 1; duration: 400; easing.type: Easing.OutCubic }
        }
    }

    SegmentedTabs {
        objectName: "webcastTabs"
        width: parent.width
        labels: ["Обновления", "О трансляции", "Материалы"]
        selectedIndex: root.tab
        onTabChosen: (index) => root.tabChosen(index)
    }

    // The body changes with the tab and when the detailed record arrives: the new one rises
    // into place over the old one fading out, and the area's height follows.
    Item {
        id: tabArea
        objectName: "webcastTabBody"
        width: parent.width
        height: tabBody.implicitHeight

        Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        CrossFadeLoader {
            id: tabBody
            objectName: "webcastTabContent"
            width: parent.width
            key: root.tab + ":" + (root.launch ? root.launch.detailed : false)
            sourceComponent: root.tab === 0 ? updatesTab : root.tab === 1 ? aboutTab : materialsTab
            shiftY: 0.03
        }
    }

    Component {
        id: updatesTab
        WebcastUpdatesTab {
            launch: root.launch
            useUtc: root.useUtc
            detailsLoading: root.detailsLoading
        }
    }
    Component {
        id: aboutTab
        WebcastAboutTab {
            screen: webcastScreen
        }
    }
    Component {
        id: materialsTab
        WebcastMaterialsTab {
            launch: root.launch
            query: webcastScreen.relatedNewsQuery
        }
    }
}
