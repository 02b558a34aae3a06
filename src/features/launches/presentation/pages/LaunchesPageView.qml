import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Lumavere

// The upcoming launches as laid out on screen: header with the bell, section title with
// its action, provider chips, the hero card and the rows, or the loading, error and
// empty states. It only lays out what it is given; LaunchesPage feeds it.
Item {
    id: root

    // Launch records in service order.
    property var launches: []
    property bool loading: false
    property string error
    // Agency records offered as chips, and the chosen abbreviation (undefined: all).
    property var agencies: []
    property var selectedAbbrev
    property int subscribedCount: 0
    property bool showAll: false
    // Callbacks set by the page.
    property var selectCallback: function(abbrev) {}
    property var refreshCallback: function(done) { done() }
    property var retryCallback: function() {}
    readonly property int restCount: Math.max(0, launches.length - 1)
    readonly property int shownCount: LaunchesRules.shownRowCount(restCount, showAll)
    readonly property int hiddenCount: LaunchesRules.hiddenRowCount(restCount, showAll)
    readonly property var first: launches.length > 0 ? launches[0] : undefined
    readonly property alias flickable: flick

    function refresh() { pull.start() }

    Flickable {
        id: flick
        objectName: "launchesScroll"
        anchors.fill: parent
        contentWidth: width
        // Always scrolls, so a short list can be pulled too.
        contentHeight: Math.max(column.implicitHeight, height + 1)
        boundsBehavior: Flickable.DragAndOvershootBounds
        flickableDirection: Flickable.VerticalFlick

        ColumnLayout {
            id: column
            width: flick.width
            spacing: 0

            // Header: logo and the bell.
            RowLayout {
                id: header
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.topMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 8
                opacity: 0
                Component.onCompleted: opacity = 1
                Behavior on opacity { NumberAnimation { duration: 400 } }

                LumavereLogo { size: 26 }
                Item { Layout.fillWidth: true }
                Pressable {
                    id: bell
                    objectName: "bellButton"
                    pressedScale: 0.9
                    focusRadius: 22
                    implicitWidth: 44
                    implicitHeight: 44
                    tapCallback: function() { AppRouter.go("/subscriptions") }
                    Accessible.name: "Подписки"
                    AppToolTip { text: "Подписки"; visible: bell.hovered; delay: 500 }

                    Rectangle {
                        anchors.fill: parent
                        radius: 22
                        color: bell.hovered ? AppPaletteX.mix(AppPaletteX.scheme.surface, AppPaletteX.scheme.primary, 0.08)
                                            : AppPaletteX.scheme.surface
                        border.width: 1
                        border.color: AppPaletteX.palette.border
                        AppIcon {
                            anchors.centerIn: parent
                            name: "notifications_none"
                            size: 22
                            color: AppPaletteX.scheme.onSurface
                        }
                        Rectangle {
                            objectName: "bellDot"
                            visible: LaunchesRules.bellHasDot(root.subscribedCount)
                            // 8 px dot in a 1.5 px surface ring, 10 px from the top, 11 px from the right.
                            width: 11; height: 11; radius: 5.5
                            x: parent.width - 11 - 11 + 1.5
                            y: 10 - 1.5
                            color: AppPaletteX.scheme.primary
                            border.width: 1.5
                            border.color: AppPaletteX.scheme.surface
                        }
                    }
                }
            }

            SectionHeader {
                objectName: "sectionHeader"
                Layout.fillWidth: true
                leftPadding: 20
                topPadding: 8
                rightPadding: 12
                bottomPadding: 8
                title: "Ближайшие запуски"
                actionLabel: LaunchesRules.sectionActionLabel(root.showAll)
                actionCallback: function() { root.showAll = !root.showAll }
            }

            ListView {
                id: chips
                objectName: "providerChips"
                visible: root.agencies.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                leftMargin: 20
                rightMargin: 20
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                boundsBehavior: Flickable.DragAndOvershootBounds
                model: [null].concat(root.agencies)
                delegate: FilterPill {
                    id: pill
                    required property var modelData
                    required property int index
                    objectName: "chip" + index
                    y: (chips.height - height) / 2
                    label: modelData ? modelData.shortName : "Все"
                    selected: modelData ? root.selectedAbbrev === modelData.abbrev
                                        : (root.selectedAbbrev === undefined || root.selectedAbbrev === null)
                    tapCallback: function() { root.selectCallback(modelData ? modelData.abbrev : undefined) }
                    opacity: 0
                    transform: Translate { id: chipShift; x: 0 }
                    Component.onCompleted: chipEnter.start()
                    SequentialAnimation {
                        id: chipEnter
                        PauseAnimation { duration: index * 40 }
                        ParallelAnimation {
                            NumberAnimation { target: chipShift; property: "x"; from: 0.1 * pill.width; to: 0; duration: 300; easing.type: Easing.OutCubic }
                            NumberAnimation { target: pill; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutCubic }
                        }
                    }
                }
            }

            // Loading.
            SkeletonShimmer {
                visible: root.loading && root.launches.length === 0 && !root.error
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 12
                Column {
                    width: column.width - 40
                    HeroLaunchCardSkeleton { width: parent.width }
                    Item { width: 1; height: 16 }
                    Repeater {
                        model: 4
                        Column {
                            width: parent.width
                            LaunchRowSkeleton { width: parent.width }
                            Item { width: 1; height: 10 }
                        }
                    }
                }
            }

            ErrorView {
                objectName: "errorView"
                visible: !!root.error
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(implicitHeight, flick.height - header.height - 100)
                message: root.error
                retryCallback: root.retryCallback
            }

            EmptyView {
                objectName: "emptyView"
                visible: !root.loading && !root.error && root.launches.length === 0
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(implicitHeight, flick.height - header.height - 100)
                iconName: "rocket_launch"
                iconVariant: "Outlined"
                title: "Запусков не найдено"
                message: "Попробуйте другой фильтр или потяните вниз, чтобы обновить."
                action: Component {
                    AppOutlinedButton {
                        objectName: "resetFilterButton"
                        minimumHeight: 44
                        text: "Сбросить фильтр"
                        onClicked: root.selectCallback(undefined)
                    }
                }
            }

            // The hero card replays its entrance only when another launch comes first.
            Item {
                id: heroHolder
                visible: !root.error && !!root.first
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 12
                Layout.bottomMargin: 16
                implicitHeight: hero.height
                readonly property string firstId: root.first ? root.first.id : ""
                onFirstIdChanged: if (firstId) heroEnter.restart()

                HeroLaunchCard {
                    id: hero
                    objectName: "heroCard"
                    width: parent.width
                    launch: root.first
                    transformOrigin: Item.Center
                }
                ParallelAnimation {
                    id: heroEnter
                    NumberAnimation { target: hero; property: "opacity"; from: 0; to: 1; duration: 450; easing.type: Easing.OutCubic }
                    NumberAnimation { target: hero; property: "scale"; from: 0.96; to: 1; duration: 500; easing.type: Easing.OutCubic }
                }
            }

            Column {
                id: rowsColumn
                objectName: "launchRows"
                visible: !root.error
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                spacing: 10
                Repeater {
                    id: rows
                    model: root.error ? 0 : root.shownCount
                    // Each row keeps its place in the column; a row more than a screen away
                    // from the viewport leaves the scene, so the window draws, walks and
                    // animates only what is near view however long the list.
                    delegate: Item {
                        id: slot
                        required property int index
                        readonly property real contentTop: rowsColumn.y + y
                        width: rowsColumn.width
                        height: row.height

                        LaunchRow {
                            id: row
                            objectName: "launchRow" + slot.index
                            visible: slot.contentTop + slot.height > flick.contentY - flick.height
                                     && slot.contentTop < flick.contentY + 2 * flick.height
                            width: parent.width
                            launch: root.launches[slot.index + 1]
                            showStatus: false
                            heroTag: launch ? LaunchCards.launchHeroTag(launch.id) : ""
                            opacity: 0
                            transform: Translate { id: rowShift; y: 0 }
                            Component.onCompleted: rowEnter.start()
                            SequentialAnimation {
                                id: rowEnter
                                PauseAnimation { duration: LaunchesRules.rowEnterDelay(slot.index) }
                                ParallelAnimation {
                                    NumberAnimation { target: row; property: "opacity"; to: 1; duration: 380; easing.type: Easing.OutCubic }
                                    NumberAnimation { target: rowShift; property: "y"; from: 0.12 * row.height; to: 0; duration: 420; easing.type: Easing.OutCubic }
                                }
                            }
                        }
                    }
                }
            }

            AppOutlinedButton {
                objectName: "showMoreButton"
                visible: !root.error && root.hiddenCount > 0
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 14
                text: LaunchesRules.showMoreLabel(root.hiddenCount)
                onClicked: root.showAll = true
            }

            Item { Layout.preferredHeight: 24; Layout.fillWidth: true }
        }
    }

    // Tab onto a row below the fold scrolls it into view.
    FocusReveal { flickable: flick }

    PullRefresh {
        id: pull
        objectName: "pullRefresh"
        flickable: flick
        refreshCallback: root.refreshCallback
    }
}
