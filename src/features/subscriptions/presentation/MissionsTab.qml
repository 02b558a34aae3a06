import QtQuick
import QtQuick.Controls
import Lumavere

// The followed launches (earliest first) and up to twelve upcoming launches to follow,
// both narrowed by the query.
Flickable {
    id: root

    property string query
    readonly property alias followed: followedModel
    readonly property alias recommended: recommendedModel

    function refresh() { recommendedModel.refresh() }
    SubscriptionsScreen { id: subscriptionsScreen }

    contentWidth: width
    contentHeight: column.height + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    FollowedLaunchesModel { id: followedModel; query: root.query }
    RecommendedLaunchesModel { id: recommendedModel; query: root.query }

    Column {
        id: column
        x: 16
        width: root.width - 32
        spacing: 10

        SubscriptionHeading {
            objectName: "followedHeading"
            visible: followedModel.count > 0
            title: "Мои подписки"
            count: followedModel.count
        }
        Repeater {
            model: followedModel
            delegate: RisingEntry {
                id: followedEntry
                required property var snapshot
                required property int index
                width: column.width
                height: tile.implicitHeight
                delay: subscriptionsScreen.followedEntryDelay(index)
                SubscribedLaunchTile {
                    id: tile
                    objectName: "followedTile"
                    width: parent.width
                    height: implicitHeight
                    snapshot: followedEntry.snapshot
                    useUtc: SettingsStore.useUtc
                    onUnsubscribeRequested: (launchId) => SubscriptionsStore.removeLaunch(launchId)
                }
            }
        }
        Item { width: 1; height: 6; visible: followedModel.count > 0 }

        SubscriptionHeading {
            objectName: "recommendedHeading"
            title: "Рекомендуемые миссии"
        }
        Repeater {
            model: recommendedModel
            delegate: RisingEntry {
                id: recommendedEntry
                required property var launch
                required property int index
                width: column.width
                height: row.implicitHeight
                delay: subscriptionsScreen.recommendationEntryDelay(index)
                LaunchRow {
                    id: row
                    objectName: "recommendedRow"
                    onSubscribeToggled: (launch) => SubscriptionsStore.toggleLaunch(launch)
                    width: parent.width
                    height: implicitHeight
                    launch: recommendedEntry.launch
                    showStatus: false
                }
            }
        }
        SkeletonShimmer {
            visible: recommendedModel.loading
            width: column.width
            height: visible ? skeletons.height : 0
            Column {
                id: skeletons
                width: parent.width
                spacing: 10
                Repeater {
                    model: 4
                    LaunchRowSkeleton { width: skeletons.width }
                }
            }
        }
        ErrorView {
            objectName: "recommendedError"
            visible: !recommendedModel.loading && recommendedModel.error !== "" && recommendedModel.count === 0
            compact: true
            width: column.width
            message: recommendedModel.error
            onRetryRequested: recommendedModel.retry()
        }
        EmptyView {
            objectName: "missionsEmpty"
            visible: !recommendedModel.loading && recommendedModel.error === ""
                     && recommendedModel.count === 0 && followedModel.count === 0
            compact: true
            width: column.width
            iconName: "search_off"
            title: "Ничего не найдено"
            message: "Попробуйте другое название миссии или агентства."
        }
    }
}
