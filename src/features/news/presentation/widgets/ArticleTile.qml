import QtQuick
import Lumavere

// A compact article: a small picture, the title and a meta line with the site
// and when it was published. Opens the article's page.
Pressable {
    id: root

    property var article
    // Read once: the relative time does not follow the clock.
    property date builtAt

    Clock { id: clock }
    Component.onCompleted: builtAt = clock.now
    ArticleLines { id: lines; article: root.article; now: root.builtAt }

    pressedScale: 0.985
    focusRadius: 18
    onClicked: Links.openExternal(root, root.article.url)
    implicitWidth: 360
    implicitHeight: Math.max(64, texts.implicitHeight) + 24
    Accessible.name: article ? article.title : ""

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: AppPaletteX.scheme.surface
        border.width: 1
        border.color: AppPaletteX.palette.border

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppPaletteX.scheme.onSurface
            opacity: root.hovered ? 0.04 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        AppImage {
            objectName: "articleImage"
            x: 12
            y: 12
            width: 84
            height: 64
            radius: 12
            source: root.article && root.article.imageUrl ? root.article.imageUrl : ""
            fallbackIcon: "newspaper"
        }

        Column {
            id: texts
            x: 12 + 84 + 12
            y: 12
            width: parent.width - x - 12
            spacing: 4

            AppText {
                objectName: "title"
                width: parent.width
                text: root.article ? root.article.title : ""
                textStyle: AppPaletteX.text.titleSmall
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            AppText {
                objectName: "meta"
                width: parent.width
                text: lines.metaLine
                textStyle: AppPaletteX.text.bodySmall
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
