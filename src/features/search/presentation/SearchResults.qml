import QtQuick
import Lumavere

// The results for one committed query: launches and news, each searched at the same time and
// each with its own state. Built anew for every query, so a late answer for an older query
// never lands here.
Flickable {
    id: root

    property string query

    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds

    // Tab walks the rows and tiles; each one it reaches scrolls into view.
    FocusReveal { flickable: root }

    LaunchSearchModel {
        id: launches
        query: root.query
    }
    NewsSearchModel {
        id: news
        query: root.query
    }

    Column {
        id: column
        width: root.width
        topPadding: 4
        bottomPadding: 24
        spacing: 20

        SearchResultSection {
            objectName: "launchResults"
            width: parent.width
            title: "Запуски"
            model: launches
            emptyTitle: "Запусков не найдено"
            emptyIcon: "rocket_launch"
            rowSpacing: 10
            skeleton: SkeletonShimmer {
                id: launchShimmer
                Column {
                    width: launchShimmer.width
                    spacing: 10
                    Repeater {
                        model: 3
                        LaunchRowSkeleton { objectName: "launchSkeletonRow"; width: launchShimmer.width }
                    }
                }
            }

            Repeater {
                model: launches
                delegate: SearchResultEntry {
                    required property var model
                    required property int index
                    order: index
                    width: parent.width
                    LaunchRow {
                        objectName: "launchResult"
                        width: parent.width
                        onSubscribeToggled: (launch) => SubscriptionsStore.toggleLaunch(launch)
                        launch: model.launch
                        showStatus: true
                    }
                }
            }
        }

        SearchResultSection {
            objectName: "newsResults"
            width: parent.width
            title: "Новости"
            model: news
            emptyTitle: "Новостей не найдено"
            emptyIcon: "newspaper"
            rowSpacing: 8
            skeleton: SkeletonShimmer {
                id: newsShimmer
                Column {
                    width: newsShimmer.width
                    spacing: 8
                    Repeater {
                        model: 2
                        SkeletonBox { width: newsShimmer.width; height: 88; radius: 18 }
                    }
                }
            }

            Repeater {
                model: news
                delegate: SearchResultEntry {
                    required property var model
                    required property int index
                    order: index
                    width: parent.width
                    ArticleTile {
                        objectName: "articleResult"
                        width: parent.width
                        article: model.article
                    }
                }
            }
        }
    }
}
