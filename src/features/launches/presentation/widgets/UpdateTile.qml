import QtQuick
import Lumavere

// One update of a launch: the author's picture and name, when it was
// written, the comment, and a link to its source.
AppCard {
    id: root

    property var update
    property bool useUtc: false
    readonly property bool hasDate: !!update && update.createdOn !== undefined && update.createdOn !== null
    readonly property bool hasSource: !!update && update.infoUrl !== undefined && update.infoUrl !== null
    readonly property TimeTexts times: TimeTexts { instant: root.hasDate ? root.update.createdOn : undefined; useUtc: root.useUtc }

    radius: 18
    padding: 14
    elevated: false

    Item {
        width: parent.width
        implicitHeight: Math.max(36, texts.implicitHeight)

        AppImage {
            objectName: "avatar"
            width: 36
            height: 36
            radius: 18
            source: root.update && root.update.profileImage ? root.update.profileImage : ""
            fit: NetworkImage.Cover
            fallbackIcon: "person"
        }

        Column {
            id: texts
            x: 36 + 12
            width: parent.width - x

            Item {
                width: parent.width
                height: Math.max(author.implicitHeight, date.implicitHeight)

                AppText {
                    id: author
                    objectName: "author"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (date.visible ? date.implicitWidth : 0)
                    text: root.update ? root.update.createdBy : ""
                    textStyle: AppPaletteX.text.labelMedium
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                AppText {
                    id: date
                    objectName: "date"
                    visible: root.hasDate
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.times.fullDate
                    textStyle: AppPaletteX.text.labelSmall
                    color: AppPaletteX.palette.textMuted
                }
            }
            Item { width: 1; height: 4 }
            AppText {
                objectName: "comment"
                width: parent.width
                text: root.update ? root.update.comment : ""
                textStyle: AppPaletteX.text.bodyMedium
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: 8; visible: root.hasSource }
            LinkChip {
                objectName: "source"
                visible: root.hasSource
                url: root.hasSource ? root.update.infoUrl : ""
                label: "Источник"
                iconName: "open_in_new"
            }
        }
    }
}
