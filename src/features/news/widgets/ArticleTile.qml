import QtQuick
import QtQuick.Layouts
import Lumavere

// The compact article view (search results, webcast materials): picture, title and the
// site with the time since publication. Tapping opens the article's page outside.
Pressable {
    id: root

    property var article
    // The relative time is taken when the tile is built and not re-rendered by the clock.
    property date builtAt

    Clock { id: clock }
    Component.onCompleted: builtAt = clock.now

    pressedScale: 0.985
    focusRadius: 18
    tapCallback: function() { Links.openExternal(root, root.article.url) }
    implicitWidth: 360
    implicitHeight: content.implicitHeight + 24
    Accessible.name: article ? article.title : ""

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: AppPaletteX.scheme.surface
        border.width: 1
        border.color: AppPaletteX.palette.border

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12

            AppImage {
                objectName: "tileImage"
                Layout.preferredWidth: 84
                Layout.preferredHeight: 64
                Layout.alignment: Qt.AlignTop
                radius: 12
                source: root.article && root.article.imageUrl ? root.article.imageUrl : ""
                fallbackIcon: "newspaper"
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 4
                AppText {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: root.article ? root.article.title : ""
                    textStyle: AppPaletteX.text.titleSmall
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "meta"
                    Layout.fillWidth: true
                    text: !root.article ? ""
                          : root.article.publishedAt && !isNaN(root.builtAt)
                            ? root.article.newsSite + " • " + LaunchCards.relative(root.article.publishedAt, root.builtAt)
                            : root.article.newsSite
                    textStyle: AppPaletteX.text.bodySmall
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }
    }
}
