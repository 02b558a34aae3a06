import QtQuick
import Lumavere

// The content of the agency sheet: logo and names, the figures, the description and links.
Column {
    id: root

    property var agency
    readonly property var specs: texts.specs
    AgencyTexts { id: texts; agency: root.agency }

    spacing: 16

    Row {
        width: parent.width
        spacing: 16
        AgencyAvatar {
            id: avatar
            size: 64
            logoUrl: root.agency && root.agency.logo ? (root.agency.logo.imageUrl || root.agency.logo.thumbnailUrl) : undefined
            abbreviation: root.agency ? root.agency.abbrev : ""
        }
        Column {
            width: parent.width - avatar.width - 16
            anchors.verticalCenter: avatar.verticalCenter
            spacing: 4
            AppText {
                objectName: "sheetTitle"
                width: parent.width
                text: root.agency ? root.agency.displayName : ""
                textStyle: AppPaletteX.text.titleLarge
                wrapMode: Text.Wrap
            }
            AppText {
                objectName: "sheetName"
                visible: !!root.agency && root.agency.displayName !== root.agency.name
                width: parent.width
                text: root.agency ? root.agency.name : ""
                textStyle: AppPaletteX.text.bodySmall
                wrapMode: Text.Wrap
            }
            AppText {
                objectName: "sheetOrigin"
                width: parent.width
                text: texts.origin
                textStyle: AppPaletteX.text.bodySmall
                color: AppPaletteX.palette.textMuted
                wrapMode: Text.Wrap
            }
        }
    }

    SpecGrid {
        objectName: "sheetSpecs"
        width: parent.width
        specs: root.specs
    }

    AppText {
        objectName: "sheetDescription"
        visible: !!root.agency && !!root.agency.description
        width: parent.width
        text: visible ? root.agency.description : ""
        textStyle: AppPaletteX.text.bodyMedium
        wrapMode: Text.Wrap
    }

    Flow {
        objectName: "sheetLinks"
        visible: !!root.agency && (!!root.agency.infoUrl || !!root.agency.wikiUrl)
        width: parent.width
        spacing: 8
        LinkChip {
            visible: !!root.agency && !!root.agency.infoUrl
            url: visible ? root.agency.infoUrl : ""
            label: "Сайт"
            iconName: "language"
        }
        LinkChip {
            visible: !!root.agency && !!root.agency.wikiUrl
            url: visible ? root.agency.wikiUrl : ""
            label: "Википедия"
            iconName: "menu_book"
        }
    }
}
