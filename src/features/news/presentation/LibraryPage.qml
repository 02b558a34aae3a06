import QtQuick
import Lumavere

// The Library section: the latest news and the launches that have flown,
// under one switch. Each feed's data stays in its provider, so switching back
// shows it at once.
Rectangle {
    id: root

    // The open feed: 0 news, 1 previous launches.
    property int tab: 0
    // Rows handed in from outside (gallery pages); by default each feed makes its
    // list model when it is shown.
    property var newsRows: null
    property var previousRows: null

    color: AppPaletteX.pageBackground
    function selectTab(index) {
        if (index !== tab)
            tab = index;
    }

    // F5 or Ctrl+R refreshes the open feed while the section is on screen.
    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: root.visible
        onActivated: if (feedHolder.item) feedHolder.item.refresh()
    }

    AppText {
        id: title
        objectName: "libraryTitle"
        x: 20
        y: 16
        height: 40
        text: "Библиотека"
        textStyle: AppPaletteX.text.headlineSmall
        Accessible.role: Accessible.Heading
    }

    SegmentedTabs {
        id: tabs
        objectName: "libraryTabs"
        x: 20
        y: title.y + title.height + 4
        width: parent.width - 40
        labels: ["Новости", "Прошедшие запуски"]
        selectedIndex: root.tab
        onTabChosen: (index) => root.selectTab(index)
    }

    // A new feed fades in while sliding from 2 % of the width, over the old one fading out;
    // the first feed simply appears.
    CrossFadeLoader {
        id: feedHolder
        objectName: "libraryFeed"
        y: tabs.y + tabs.height + 12
        width: parent.width
        height: parent.height - y
        clip: true
        fill: true
        sourceComponent: root.tab === 0 ? newsFeed : previousLaunches
        shiftX: 0.02
    }

    Component { id: latestNews; LatestNewsModel {} }
    Component { id: previousList; PreviousLaunchesModel {} }

    Component {
        id: newsFeed
        LibraryFeed {
            objectName: "newsFeed"
            feed: root.newsRows || latestNews.createObject(this)
            recordRole: "article"
            skeleton: Column {
                spacing: 14
                Repeater {
                    model: 3
                    SkeletonBox { width: parent.width; height: 300; radius: 24 }
                }
            }
            emptyView: Component {
                EmptyView {
                    objectName: "newsEmpty"
                    title: "Новостей пока нет"
                    iconName: "newspaper"
                }
            }
            item: Component {
                ArticleCard {
                    property alias record: card.article
                    id: card
                    objectName: "articleCard"
                }
            }
        }
    }

    Component {
        id: previousLaunches
        LibraryFeed {
            objectName: "previousFeed"
            feed: root.previousRows || previousList.createObject(this)
            recordRole: "launch"
            skeleton: Column {
                spacing: 10
                Repeater {
                    model: 6
                    LaunchRowSkeleton { width: parent.width }
                }
            }
            item: Component {
                LaunchRow {
                    property alias record: row.launch
                    id: row
                    objectName: "previousLaunchRow"
                    onSubscribeToggled: (launch) => SubscriptionsStore.toggleLaunch(launch)
                    showStatus: true
                }
            }
            itemSpacing: 10
            stepMs: 40
            maxSteps: 8
            durationMs: 300
            rise: 0.06
            riseEasing: Easing.Linear
        }
    }
}
