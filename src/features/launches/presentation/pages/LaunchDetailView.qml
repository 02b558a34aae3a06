import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumavere

// One launch on screen: the collapsing picture header, the summary, the tab card and the
// bottom bar; or, with nothing known yet, the skeleton or the error view under a plain bar.
// It only lays out what it is given; LaunchDetailPage feeds it.
Rectangle {
    id: root

    property var launch
    property bool detailed: false
    property bool loading: false
    property string error
    property bool useUtc: SettingsStore.useUtc
    property bool subscribed: !!launch && SubscriptionsStore.launchIds.includes(launch.id)
    property int tab: 0
    // While the opening picture flies in, the header shows no picture of its own.
    property bool headerPictureHidden: false
    // The error view's retry was pressed.
    signal retryRequested()
    readonly property int phase: detailScreen.phase
    readonly property bool canSubscribe: detailScreen.canSubscribe
    readonly property real expandedHeight: 360
    readonly property real toolbarHeight: 56
    readonly property real headerHeight: Math.max(toolbarHeight, expandedHeight - flick.contentY)
    readonly property bool collapsed: detailScreen.collapsed
    readonly property alias flickable: flick
    // The header's picture, where the closing flight starts.
    readonly property Item headerPicture: hero.picture

    // Toggles asked for here, not yet saved: each one that completes says so, a second one
    // started before the first has finished too.
    property int togglesAwaited: 0
    function toggleSubscription() {
        ++togglesAwaited;
        SubscriptionsStore.toggleLaunch(root.launch);
    }
    // The snack bar comes once the store has saved, and only while this screen is shown; it
    // takes the place of the one on show, so the latest state is what the user reads.
    Connections {
        target: SubscriptionsStore
        function onLaunchToggled(launchId, nowSubscribed) {
            if (root.togglesAwaited === 0 || !root.launch || launchId !== root.launch.id)
                return;
            --root.togglesAwaited;
            if (root.visible)
                SnackBars.show(root, detailScreen.subscribeSnackText(nowSubscribed), 2000, true);
        }
    }
    function share() {
        Desktop.copyText(detailScreen.shareText);
        if (root.visible)
            SnackBars.show(root, detailScreen.shareCopiedText, 4000);
    }
    function openWebcast() { AppRouter.push(AppRouter.webcastPath(root.launch.id)) }

    Clock { id: clock }
    LaunchDetailScreen {
        id: detailScreen
        launch: root.launch
        detailed: root.detailed
        loading: root.loading
        useUtc: root.useUtc
        now: clock.now
        headerHeight: root.headerHeight
        toolbarHeight: root.toolbarHeight
        expandedHeight: root.expandedHeight
    }

    color: AppPaletteX.pageBackground

    // Nothing to show yet: a plain app bar over the skeleton or the error.
    Item {
        anchors.fill: parent
        visible: root.phase !== LaunchDetailScreen.LaunchPhase
        Item {
            id: plainBar
            objectName: "plainAppBar"
            width: parent.width
            height: 60
            AppBackButton {
                objectName: "plainBackButton"
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                onClicked: AppRouter.pop()
            }
        }
        SkeletonShimmer {
            objectName: "detailSkeleton"
            visible: root.phase === LaunchDetailScreen.SkeletonPhase
            y: plainBar.height
            width: parent.width
            Column {
                x: 20; y: 20
                width: root.width - 40
                SkeletonBox { width: parent.width; height: 300; radius: 28 }
                Item { width: 1; height: 20 }
                SkeletonLine { width: 260; height: 24 }
                Item { width: 1; height: 12 }
                SkeletonLine { width: parent.width; height: 14 }
                Item { width: 1; height: 8 }
                SkeletonLine { width: 220; height: 14 }
                Item { width: 1; height: 20 }
                SkeletonBox { width: parent.width; height: 160; radius: 24 }
            }
        }
        ErrorView {
            objectName: "detailError"
            visible: root.phase === LaunchDetailScreen.ErrorPhase
            anchors.fill: parent
            anchors.topMargin: plainBar.height
            message: root.error
            onRetryRequested: root.retryRequested()
        }
    }

    Flickable {
        id: flick
        objectName: "detailScroll"
        visible: root.phase === LaunchDetailScreen.LaunchPhase
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        contentWidth: width
        contentHeight: root.expandedHeight - 28 + content.implicitHeight
        boundsBehavior: Flickable.DragAndOvershootBounds

        // Drawn 28 px into the header, with rounded top corners.
        Rectangle {
            id: content
            objectName: "contentBlock"
            y: root.expandedHeight - 28
            width: flick.width
            height: implicitHeight
            implicitHeight: contentColumn.implicitHeight + 22 + 8
            radius: 28
            color: AppPaletteX.pageBackground
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.height - 28; color: parent.color }

            ColumnLayout {
                id: contentColumn
                x: 20; y: 22
                width: parent.width - 40
                spacing: 0

                DetailSummary {
                    Layout.fillWidth: true
                    screen: detailScreen
                }
                // The tab card; its height follows the content smoothly.
                Rectangle {
                    id: card
                    objectName: "tabCard"
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    Layout.bottomMargin: 8
                    Layout.preferredHeight: shownHeight
                    property real shownHeight: cardColumn.implicitHeight
                    Behavior on shownHeight { NumberAnimation { duration: 320; easing.type: Easing.OutCubic } }
                    clip: true
                    color: AppPaletteX.scheme.surface
                    border.width: 1
                    border.color: AppPaletteX.palette.border
                    radius: 24

                    Column {
                        id: cardColumn
                        width: parent.width
                        Item { width: 1; height: 4 }
                        UnderlineTabs {
                            objectName: "detailTabs"
                            width: parent.width
                            labels: ["Обзор", "Таймлайн", "Полезная нагрузка", "О миссии"]
                            selectedIndex: root.tab
                            onTabChosen: (index) => root.tab = index
                        }
                        Rectangle { width: parent.width; height: 1; color: AppPaletteX.palette.border }
                        Item { width: 1; height: 4 }
                        // A new key (another tab, or the detailed record) builds the content anew,
                        // so its entrances (the weather bar's growth) play for the new record; the
                        // old content fades out under it.
                        CrossFadeLoader {
                            id: tabContent
                            objectName: "tabContent"
                            x: 16
                            width: parent.width - 32
                            key: root.tab + "-" + root.detailed
                            sourceComponent: [overviewTab, timelineTab, payloadTab, missionTab][root.tab]
                            shiftY: 0.03
                        }
                        Item { width: 1; height: 16 }
                    }
                }
            }
        }
    }

    Component { id: overviewTab; OverviewTab { screen: detailScreen } }
    Component { id: timelineTab; Column { LaunchTimeline { width: parent.width; events: root.launch ? root.launch.effectiveTimeline : []; synthetic: root.launch ? root.launch.timelineIsSynthetic : false } } }
    Component { id: payloadTab; PayloadTab { screen: detailScreen } }
    Component { id: missionTab; MissionTab { screen: detailScreen } }

    // The header stays pinned above the content; it shrinks to the toolbar and grows when
    // pulled down past the top.
    Item {
        id: header
        objectName: "detailHeader"
        visible: root.phase === LaunchDetailScreen.LaunchPhase
        width: parent.width
        height: Math.min(root.headerHeight, root.expandedHeight + Math.max(0, -flick.contentY))
        clip: true

        Rectangle { anchors.fill: parent; color: AppPaletteX.scheme.surface }
        DetailHeroHeader {
            id: hero
            anchors.fill: parent
            screen: detailScreen
            pictureHidden: root.headerPictureHidden
            // As the toolbar's title comes in, the picture gives way to the surface under it.
            pictureOpacity: 1 - detailScreen.toolbarTitleOpacity
        }
        AppText {
            objectName: "toolbarTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 68
            anchors.rightMargin: 68
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 18
            horizontalAlignment: Text.AlignHCenter
            text: root.launch ? root.launch.displayTitle : ""
            textStyle: AppPaletteX.text.titleMedium
            maximumLineCount: 1
            elide: Text.ElideRight
            opacity: detailScreen.toolbarTitleOpacity
        }
        CircleIconButton {
            objectName: "backButton"
            x: 16
            y: (root.toolbarHeight - height) / 2
            iconName: "arrow_back"
            tooltip: "Назад"
            onImage: !root.collapsed
            onClicked: AppRouter.pop()
        }
        CircleIconButton {
            objectName: "shareButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: (root.toolbarHeight - height) / 2
            iconName: "share"
            tooltip: "Поделиться"
            onImage: !root.collapsed
            onClicked: root.share()
        }
    }

    DetailBottomBar {
        id: bottomBar
        objectName: "bottomBar"
        visible: root.phase === LaunchDetailScreen.LaunchPhase
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: visible ? implicitHeight : 0
        screen: detailScreen
        subscribed: root.subscribed
        onSubscribeToggled: root.toggleSubscription()
        onWebcastRequested: root.openWebcast()
    }
}
