import QtQuick
import QtQuick.Controls
import Lumavere

// What there is to watch and read about one launch. Shows the launch a loaded
// list already knows at once, and the detailed record when it arrives.
Rectangle {
    id: root

    property string launchId
    // The open tab: 0 updates, 1 about the broadcast, 2 materials.
    property int tab: 1
    readonly property var launch: detail.launch
    readonly property var primaryVideo: launch ? launch.primaryVideo : undefined
    readonly property bool detailsLoading: !!launch && !launch.detailed && detail.loading

    color: AppPaletteX.pageBackground
    // In a wide window the page stands in the same centred column as the sections.
    readonly property real columnWidth: screenColumn.width
    ScreenColumn { id: screenColumn; windowWidth: root.width }
    readonly property real columnX: (width - columnWidth) / 2

    function back() { AppRouter.pop() }

    LaunchDetail {
        id: detail
        launchId: root.launchId
    }

    // Esc, Alt+Left and the keyboard's back key close the page while it is on top.
    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        enabled: root.StackView.status === StackView.Active
        onActivated: root.back()
    }

    Item {
        id: appBar
        objectName: "webcastAppBar"
        x: root.columnX
        width: root.columnWidth
        height: 60

        CircleIconButton {
            objectName: "webcastBack"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            tooltip: "Назад"
            onClicked: root.back()
        }
        CircleIconButton {
            objectName: "webcastOpenExternal"
            visible: !!root.primaryVideo
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            iconName: "open_in_new"
            tooltip: "Открыть во внешнем плеере"
            onClicked: Links.openExternal(root, root.primaryVideo.url)
        }
    }

    WebcastSkeleton {
        objectName: "webcastSkeleton"
        visible: !root.launch && detail.loading
        x: root.columnX + 20
        y: appBar.height + 8
        width: root.columnWidth - 40
    }

    ErrorView {
        objectName: "webcastError"
        visible: !root.launch && !detail.loading
        x: root.columnX + 20
        width: root.columnWidth - 40
        anchors.verticalCenter: parent.verticalCenter
        message: detail.error !== "" ? detail.error : "Что-то пошло не так. Попробуйте ещё раз."
        onRetryRequested: detail.retry()
    }

    Flickable {
        id: scroller
        objectName: "webcastScroller"
        visible: !!root.launch
        y: appBar.height
        width: parent.width
        height: parent.height - y
        clip: true
        contentWidth: width
        contentHeight: body.height + 32
        boundsBehavior: Flickable.StopAtBounds

        // The whole width scrolls; the body stands in the column.
        WebcastBody {
            id: body
            x: root.columnX + 20
            y: 4
            width: root.columnWidth - 40
            launch: root.launch
            detailsLoading: root.detailsLoading
            useUtc: SettingsStore.useUtc
            tab: root.tab
            onTabChosen: (index) => root.tab = index
        }
    }

    // The mouse's back button closes the page too; over everything, it takes no other button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: root.back()
    }
}
