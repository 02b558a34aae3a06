import QtQuick
import Lumavere

// An article of the news feed: the picture across the card, the site and
// when it was published, the title and the summary. Opens the article's page.
Pressable {
    id: root

    property var article
    // Read once: the relative time does not follow the clock.
    property date builtAt

    Clock { id: clock }
    Component.onCompleted: builtAt = clock.now
    ArticleLines { id: lines; article: root.article; now: root.builtAt }

    pressedScale: 0.985
    focusRadius: 24
    onClicked: Links.openExternal(root, root.article.url)
    implicitWidth: 360
    implicitHeight: card.implicitHeight
    Accessible.name: article ? article.title : ""

    AppCard {
        id: card
        width: root.width
        radius: 24
        elevated: true
        shadowBlur: 20
        clipContent: true

        Column {
            width: parent.width

            AppImage {
                objectName: "articleImage"
                width: parent.width
                height: Math.round(width * 9 / 16)
                source: root.article && root.article.imageUrl ? root.article.imageUrl : ""
                fallbackIcon: "newspaper"
                topLeftRadius: 24
                topRightRadius: 24
                bottomLeftRadius: 0
                bottomRightRadius: 0
            }

            Column {
                x: 16
                width: parent.width - 32
                topPadding: 16
                bottomPadding: 16

                Row {
                    width: parent.width
                    spacing: 8

                    Rectangle {
                        objectName: "sitePill"
                        width: Math.min(site.implicitWidth + 16, parent.width)
                        height: site.implicitHeight + 8
                        radius: 999
                        color: AppPaletteX.scheme.primaryContainer
                        anchors.verticalCenter: parent.verticalCenter

                        AppText {
                            id: site
                            objectName: "site"
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 16
                            text: root.article ? root.article.newsSite : ""
                            textStyle: AppPaletteX.text.labelSmall
                            color: AppPaletteX.scheme.onPrimaryContainer
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }
                    AppText {
                        objectName: "published"
                        visible: text !== ""
                        width: Math.max(0, parent.width - x)
                        anchors.verticalCenter: parent.verticalCenter
                        text: lines.publishedRelative
                        textStyle: AppPaletteX.text.bodySmall
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                Item { width: 1; height: 10 }
                AppText {
                    objectName: "title"
                    width: parent.width
                    text: root.article ? root.article.title : ""
                    textStyle: AppPaletteX.text.titleMedium
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
                Item { width: 1; height: 6; visible: summary.visible }
                AppText {
                    id: summary
                    objectName: "summary"
                    visible: text !== ""
                    width: parent.width
                    text: root.article ? root.article.summary : ""
                    textStyle: AppPaletteX.text.bodySmall
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
        }

        // A light veil under the mouse.
        Rectangle {
            anchors.fill: parent
            color: AppPaletteX.scheme.onSurface
            opacity: root.hovered ? 0.04 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }
    }
}
