import QtQuick
import Lumavere

// A section title of the subscriptions screen, with the number of its items when given.
Row {
    id: root

    property string title
    // A number, or undefined for none.
    property var count: undefined

    spacing: 10
    AppText {
        objectName: "headingTitle"
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textStyle: AppPaletteX.text.titleMedium
    }
    Tag {
        objectName: "headingCount"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.count !== undefined && root.count !== null
        label: visible ? String(root.count) : ""
        accentColor: AppPaletteX.scheme.primary
    }
}
