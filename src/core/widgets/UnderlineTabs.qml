import QtQuick
import Lumavere

// A row of text tabs with a short animated underline under the selected one;
// it scrolls sideways when wider than the screen.
Flickable {
    id: root

    property var labels: []
    property int selectedIndex: 0
    property var changeCallback: null

    implicitWidth: row.width + 24
    implicitHeight: row.height
    contentWidth: row.width + 24
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        x: 12
        Repeater {
            model: root.labels
            delegate: Item {
                id: tab
                required property int index
                required property string modelData
                readonly property bool selected: index === root.selectedIndex
                property real look: selected ? 1 : 0

                objectName: "tab" + index
                width: label.implicitWidth + 16
                height: column.implicitHeight
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selectable: true
                Accessible.selected: selected
                Accessible.onPressAction: if (root.changeCallback) root.changeCallback(index)

                Behavior on look { NumberAnimation { duration: 200 } }

                Column {
                    id: column
                    x: 8
                    topPadding: 10
                    spacing: 10
                    AppText {
                        id: label
                        text: tab.modelData
                        textStyle: AppPaletteX.text.labelLarge
                        color: AppPaletteX.mix(AppPaletteX.palette.textMuted, AppPaletteX.scheme.primary, tab.look)
                        maximumLineCount: 1
                    }
                    Rectangle {
                        objectName: "underline"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: tab.selected ? 28 : 0
                        height: 2.5
                        radius: 2
                        color: AppPaletteX.scheme.primary
                        Behavior on width { NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }
                    }
                }
                TapHandler {
                    onTapped: if (root.changeCallback) root.changeCallback(tab.index)
                }
            }
        }
    }
}
