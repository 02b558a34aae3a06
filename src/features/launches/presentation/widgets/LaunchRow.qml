import QtQuick
import QtQuick.Layouts
import Lumavere

// One compact line of a launch list. The trailing control is the subscribe
// toggle while the launch can still be followed, else a chevron.
Pressable {
    id: root

    property var launch
    property bool showStatus: false
    property string heroTag
    // Each row follows the stores by itself: only its own launch's subscription and
    // the UTC switch rebuild it.
    property bool useUtc: SettingsStore.useUtc
    property bool subscribed: !!launch && SubscriptionsStore.launchIds.includes(launch.id)
    // The toggle was pressed; the list that shows the row follows or unfollows the launch.
    signal subscribeToggled(var launch)
    // Decided when the row is built (not on every clock tick).
    property bool canSubscribe: false

    function decideCanSubscribe() {
        canSubscribe = !!launch && launch.canSubscribe(clock.now);
    }
    Clock { id: clock }
    LaunchTexts { id: texts; launch: root.launch }
    TimeTexts { id: times; instant: root.launch ? root.launch.net : undefined; useUtc: root.useUtc }
    // The tag of the launch's picture, for a list whose rows open the detail with a flight.
    readonly property string launchHeroTag: texts.heroTag
    onLaunchChanged: decideCanSubscribe()
    Component.onCompleted: decideCanSubscribe()

    pressedScale: 0.985
    onClicked: AppRouter.push(AppRouter.launchPath(root.launch.id))
    implicitWidth: 360
    implicitHeight: content.implicitHeight + 24
    Accessible.name: launch ? launch.displayTitle : ""

    Rectangle {
        objectName: "rowFrame"
        anchors.fill: parent
        radius: 20
        // Under the mouse the frame takes a touch of the primary colour.
        color: root.hovered ? AppPaletteX.mix(AppPaletteX.scheme.surface, AppPaletteX.scheme.primary, 0.04)
                            : AppPaletteX.scheme.surface
        border.width: 1
        border.color: root.hovered ? AppPaletteX.mix(AppPaletteX.palette.border, AppPaletteX.scheme.primary, 0.45)
                                   : AppPaletteX.palette.border

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 0

            AppImage {
                objectName: "rowImage"
                readonly property string heroTag: root.heroTag
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60
                radius: 14
                source: root.launch && root.launch.image ? root.launch.image.thumbnailUrl : ""
                fallbackIcon: "rocket_launch"
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 14
                spacing: 3
                AppText {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: root.launch ? root.launch.displayTitle : ""
                    textStyle: AppPaletteX.text.titleSmall
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "secondLine"
                    Layout.fillWidth: true
                    text: texts.rowSecondLine
                    textStyle: AppPaletteX.text.bodySmall
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    AppText {
                        objectName: "thirdLine"
                        Layout.fillWidth: !root.showStatus
                        text: root.showStatus ? times.date : times.dateTimeLine
                        textStyle: AppPaletteX.text.bodySmall
                        color: AppPaletteX.scheme.onSurface
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    StatusBadge {
                        objectName: "statusBadge"
                        visible: root.showStatus
                        Layout.fillWidth: true
                        status: root.launch ? root.launch.status : undefined
                    }
                }
            }
            SubscribeToggle {
                objectName: "toggle"
                visible: root.canSubscribe
                Layout.leftMargin: 10
                size: 36
                subscribed: root.subscribed
                onClicked: root.subscribeToggled(root.launch)
            }
            AppIcon {
                objectName: "chevron"
                visible: !root.canSubscribe
                Layout.leftMargin: 10
                name: "chevron_right"
                color: AppPaletteX.palette.textMuted
            }
        }
    }
}
