import QtQuick
import Lumavere

// News about the launch: the articles linked to it, else those found by its
// mission's (or its own) name.
Column {
    id: root

    property var launch
    // Words to search the news by when no article is linked to the launch.
    property string query

    spacing: 8

    LaunchNewsModel {
        id: news
        launchId: root.launch ? root.launch.id : ""
        query: root.query
    }

    AppText {
        width: parent.width
        text: "Похожие материалы"
        textStyle: AppPaletteX.text.titleMedium
        Accessible.role: Accessible.Heading
    }

    SkeletonShimmer {
        objectName: "materialsSkeleton"
        visible: news.loading
        width: parent.width
        height: 84 * 2 + 8
        Column {
            width: parent.width
            spacing: 8
            SkeletonBox { width: parent.width; height: 84; radius: 18 }
            SkeletonBox { width: parent.width; height: 84; radius: 18 }
        }
    }

    ErrorView {
        objectName: "materialsError"
        visible: !news.loading && news.error !== ""
        width: parent.width
        compact: true
        message: news.error
        onRetryRequested: news.retry()
    }

    EmptyView {
        objectName: "materialsEmpty"
        visible: !news.loading && news.error === "" && news.count === 0
        width: parent.width
        compact: true
        title: "Материалов пока нет"
        message: "Новости о запуске появятся после публикаций в СМИ."
        iconName: "newspaper"
    }

    Repeater {
        model: news.loading || news.error !== "" ? null : news
        // The row's record goes in through `model`: a role property named `article` here
        // would hide the tile's own.
        delegate: ArticleTile {
            id: tile
            required property var model
            required property int index
            objectName: "materialTile"
            article: model.article
            width: root.width
            opacity: 0
            transform: Translate { id: shift; y: tile.height * 0.06 }

            SequentialAnimation {
                running: true
                PauseAnimation { duration: Math.max(0, tile.index) * 50 }
                ParallelAnimation {
                    NumberAnimation { target: tile; property: "opacity"; to: 1; duration: 300 }
                    NumberAnimation { target: shift; property: "y"; to: 0; duration: 300 }
                }
            }
        }
    }
}
