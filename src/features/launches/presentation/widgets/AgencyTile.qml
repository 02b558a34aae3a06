import QtQuick
import Lumavere

// An agency's logo, name and one descriptive line (its type unless a
// subtitle is given), with an optional view at the right (the children, a
// subscribe toggle). A button only when made `interactive`.
Pressable {
    id: root

    property var agency
    // Optional; the agency's type label without one.
    property var subtitle: undefined
    default property alias toggle: toggleHolder.data
    readonly property bool hasToggle: toggleHolder.children.length > 0
    readonly property var logo: agency && agency.logo ? agency.logo : undefined

    interactive: false
    pressedScale: 0.985
    focusRadius: 14
    implicitWidth: 46 + 12 + Math.max(nameText.implicitWidth, subtitleText.implicitWidth)
                   + (hasToggle ? 10 + toggleHolder.implicitWidth : 0)
    implicitHeight: 8 + Math.max(46, texts.implicitHeight, toggleHolder.implicitHeight) + 8
    Accessible.name: agency ? agency.displayName : ""

    Item {
        anchors.fill: parent

        Rectangle {
            objectName: "hoverLayer"
            anchors.fill: parent
            radius: 14
            color: AppPaletteX.scheme.onSurface
            opacity: root.hovered ? 0.05 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        AgencyAvatar {
            id: avatar
            objectName: "avatar"
            y: (parent.height - height) / 2
            size: 46
            logoUrl: root.logo ? (root.logo.thumbnailUrl || root.logo.imageUrl) : undefined
            abbreviation: root.agency ? root.agency.abbrev : ""
        }

        Column {
            id: texts
            x: 46 + 12
            y: (parent.height - height) / 2
            width: parent.width - x - (root.hasToggle ? 10 + toggleHolder.width : 0)
            spacing: 2

            AppText {
                id: nameText
                objectName: "name"
                width: parent.width
                text: root.agency ? root.agency.displayName : ""
                textStyle: AppPaletteX.text.titleSmall
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            AppText {
                id: subtitleText
                objectName: "subtitle"
                width: parent.width
                text: root.subtitle !== undefined && root.subtitle !== null ? root.subtitle
                      : root.agency ? root.agency.typeLabel : ""
                textStyle: AppPaletteX.text.bodySmall
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        Item {
            id: toggleHolder
            objectName: "toggle"
            anchors.right: parent.right
            y: (parent.height - height) / 2
            implicitWidth: root.hasToggle ? children[0].implicitWidth : 0
            implicitHeight: root.hasToggle ? children[0].implicitHeight : 0
            width: implicitWidth
            height: implicitHeight
        }
    }
}
