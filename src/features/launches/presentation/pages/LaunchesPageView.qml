import QtQuick
import QtQuick.Layouts
import Lumavere

// The upcoming launches as laid out on screen: header with the bell, section title with
// its action, provider chips, the hero card and the rows, or the loading, error and
// empty states. It only lays out what it is given; LaunchesPage feeds it.
Item {
    id: root

    // The launches in service order (a list model with the role `launch`): the first is the
    // hero card, the rest are the rows.
    property QtObject launches: null
    property bool loading: false
    property string error
    // The agencies offered as chips (a list model with the role `agency`), and the chosen
    // abbreviation (undefined: all).
    property QtObject agencies: null
    property var selectedAbbrev
    property int subscribedCount: 0
    property bool showAll: false
    // A refresh of the launches under way (the spinner turns while it runs).
    property bool refreshing: false
    // What the reader did: chose a provider chip (undefined: all), asked to retry, pulled the
    // list down or pressed F5.
    signal providerChosen(var abbrev)
    signal retryRequested()
    signal refreshRequested()

    readonly property int launchCount: launches ? launches.count : 0
    readonly property int restCount: Math.max(0, launchCount - 1)
    readonly property int shownCount: launchesScreen.shownRowCount
    readonly property int hiddenCount: launchesScreen.hiddenRowCount
    readonly property alias flickable: list
    // Ids of the rows that played their entrance: a row built again after scrolling far away
    // and back stands still.
    property var enteredRows: ({})

    LaunchesScreen {
        id: launchesScreen
        restCount: root.restCount
        showAll: root.showAll
        subscribedCount: root.subscribedCount
    }

    function refresh() { pull.start() }
    function keepAtTop() {
        if (list.followsTop)
            list.positionViewAtBeginning();
    }

    // One list: the header, the chips, the state views and the hero card above the rows, the
    // "show more" button below them. Rows are built as they near the view.
    ListView {
        id: list
        objectName: "launchesScroll"
        anchors.fill: parent
        boundsBehavior: Flickable.DragAndOvershootBounds
        // Always scrolls, so a short list can be pulled too.
        flickableDirection: Flickable.VerticalFlick
        spacing: 10
        cacheBuffer: Math.max(0, height)
        // No current row: the list would keep it built wherever the view is.
        currentIndex: -1
        // Until it is scrolled, the page stays at its top while the chips, the states and the
        // hero card come and go above the rows.
        property bool followsTop: true
        onMovementStarted: followsTop = false
        model: RowRangeModel {
            source: root.error ? null : root.launches
            first: 1
            limit: root.shownCount
        }
        header: pageTop
        footer: pageBottom
        delegate: rowDelegate
    }

    // One provider chip: `agency` null stands for all providers. Chips slide in one after another.
    component ProviderChip: FilterPill {
        id: pill
        property var agency
        property int position
        objectName: "chip" + position
        label: agency ? agency.shortName : "Все"
        selected: agency ? root.selectedAbbrev === agency.abbrev
                         : (root.selectedAbbrev === undefined || root.selectedAbbrev === null)
        onClicked: root.providerChosen(agency ? agency.abbrev : undefined)
        opacity: 0
        transform: Translate { id: chipShift; x: 0 }
        Component.onCompleted: chipEnter.start()
        SequentialAnimation {
            id: chipEnter
            PauseAnimation { duration: pill.position * 40 }
            ParallelAnimation {
                NumberAnimation { target: chipShift; property: "x"; from: 0.1 * pill.width; to: 0; duration: 300; easing.type: Easing.OutCubic }
                NumberAnimation { target: pill; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutCubic }
            }
        }
    }

    Component {
        id: pageTop
        ColumnLayout {
            id: pageTopColumn
            width: list.width
            spacing: 0
            onHeightChanged: Qt.callLater(root.keepAtTop)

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
                    onClicked: AppRouter.go("/subscriptions")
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
                            visible: launchesScreen.bellHasDot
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
                actionLabel: launchesScreen.sectionActionLabel
                onActionTriggered: root.showAll = !root.showAll
            }

            ListView {
                id: chips
                objectName: "providerChips"
                visible: !!root.agencies && root.agencies.count > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                leftMargin: 20
                rightMargin: 20
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                boundsBehavior: Flickable.DragAndOvershootBounds
                model: root.agencies
                // "Все" leads the chips; the agencies follow, one chip each.
                header: Item {
                    width: allChip.width + chips.spacing
                    height: chips.height
                    ProviderChip { id: allChip; y: (chips.height - height) / 2; agency: null; position: 0 }
                }
                delegate: ProviderChip {
                    required agency
                    required property int index
                    y: (chips.height - height) / 2
                    position: index + 1
                }
            }

            // Loading.
            SkeletonShimmer {
                visible: root.loading && root.launchCount === 0 && !root.error
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 12
                Column {
                    width: pageTopColumn.width - 40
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
                Layout.preferredHeight: Math.max(implicitHeight, list.height - header.height - 100)
                message: root.error
                onRetryRequested: root.retryRequested()
            }

            EmptyView {
                objectName: "emptyView"
                visible: !root.loading && !root.error && root.launchCount === 0
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(implicitHeight, list.height - header.height - 100)
                iconName: "rocket_launch"
                iconVariant: "Outlined"
                title: "Запусков не найдено"
                message: "Попробуйте другой фильтр или потяните вниз, чтобы обновить."
                action: Component {
                    AppOutlinedButton {
                        objectName: "resetFilterButton"
                        minimumHeight: 44
                        text: "Сбросить фильтр"
                        onClicked: root.providerChosen(undefined)
                    }
                }
            }

            // The hero card: the first launch. A new first launch builds a new card, which
            // plays the entrance; the same launch updated keeps its card.
            Repeater {
                model: RowRangeModel {
                    source: root.error ? null : root.launches
                    limit: 1
                }
                HeroLaunchCard {
                    id: hero
                    required launch
                    objectName: "heroCard"
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 12
                    Layout.bottomMargin: 16
                    Layout.preferredHeight: implicitHeight
                    transformOrigin: Item.Center
                    opacity: 0
                    Component.onCompleted: heroEnter.start()
                    ParallelAnimation {
                        id: heroEnter
                        NumberAnimation { target: hero; property: "opacity"; from: 0; to: 1; duration: 450; easing.type: Easing.OutCubic }
                        NumberAnimation { target: hero; property: "scale"; from: 0.96; to: 1; duration: 500; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }

    Component {
        id: rowDelegate
        LaunchRow {
            id: row
            required launch
            required property int index
            objectName: "launchRow" + index
            x: 20
            width: list.width - 40
            showStatus: false
            heroTag: launchHeroTag
            onSubscribeToggled: (launch) => SubscriptionsStore.toggleLaunch(launch)
            transform: Translate { id: rowShift; y: 0 }
            Component.onCompleted: {
                if (!launch || root.enteredRows[launch.id])
                    return;
                root.enteredRows[launch.id] = true;
                opacity = 0;
                rowEnter.start();
            }
            SequentialAnimation {
                id: rowEnter
                PauseAnimation { duration: launchesScreen.rowEnterDelay(row.index) }
                ParallelAnimation {
                    NumberAnimation { target: row; property: "opacity"; to: 1; duration: 380; easing.type: Easing.OutCubic }
                    NumberAnimation { target: rowShift; property: "y"; from: 0.12 * row.height; to: 0; duration: 420; easing.type: Easing.OutCubic }
                }
            }
        }
    }

    Component {
        id: pageBottom
        Column {
            width: list.width
            topPadding: showMore.visible ? 14 : 0
            bottomPadding: 24
            AppOutlinedButton {
                id: showMore
                objectName: "showMoreButton"
                visible: !root.error && root.hiddenCount > 0
                x: 20
                width: parent.width - 40
                text: launchesScreen.showMoreLabel
                onClicked: root.showAll = true
            }
        }
    }

    // Tab onto a row below the fold scrolls it into view.
    FocusReveal { flickable: list }

    PullRefresh {
        id: pull
        objectName: "pullRefresh"
        flickable: list
        busy: root.refreshing
        onRefreshRequested: root.refreshRequested()
    }
}
