import QtQuick
import Lumavere

// A row of text tabs with a short animated underline under the selected one;
// it scrolls sideways when wider than the screen. Tab reaches the strip, the arrow keys
// choose a tab, and the chosen tab is scrolled into view.
Flickable {
    id: root

    property var labels: []
    property int selectedIndex: 0
    // A tab was chosen (a click, the arrows or a reader); the owner moves `selectedIndex`.
    signal tabChosen(int index)

    implicitWidth: row.width + 24
    implicitHeight: row.height
    contentWidth: row.width + 24
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    activeFocusOnTab: labels.length > 0
    // A reader reaching the strip hears the chosen tab; the tabs inside name themselves.
    Accessible.role: Accessible.PageTabList
    Accessible.name: labels[selectedIndex] || ""

    function choose(index) {
        if (index >= 0 && index < labels.length)
            root.tabChosen(index);
    }
    Keys.onLeftPressed: choose(selectedIndex - 1)
    Keys.onRightPressed: choose(selectedIndex + 1)
    onSelectedIndexChanged: {
        const tab = tabs.itemAt(selectedIndex);
        if (!tab)
            return;
        const left = row.x + tab.x, right = left + tab.width;
        if (left < contentX)
            contentX = Math.max(0, left - 12);
        else if (right > contentX + width)
            contentX = Math.min(contentWidth - width, right - width + 12);
    }

    Row {
        id: row
        x: 12
        Repeater {
            id: tabs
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
                Accessible.onPressAction: root.tabChosen(index)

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
                        color: hover.hovered && !tab.selected ? AppPaletteX.scheme.onSurface
                                                              : AppPaletteX.mix(AppPaletteX.palette.textMuted, AppPaletteX.scheme.primary, tab.look)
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
                Rectangle {
                    objectName: "focusRing"
                    visible: root.activeFocus && tab.selected
                    anchors.fill: parent
                    anchors.topMargin: 4
                    radius: 8
                    color: "transparent"
                    border.width: 2
                    border.color: AppPaletteX.scheme.primary
                }
                HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                TapHandler {
                    onTapped: root.choose(tab.index)
                }
            }
        }
    }
}
