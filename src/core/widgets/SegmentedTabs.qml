import QtQuick
import Lumavere

// A pill-shaped segmented control with a sliding thumb under the selection.
Rectangle {
    id: root

    property var labels: []
    property int selectedIndex: 0
    // A segment was chosen (a click, the arrows or a reader); the owner moves `selectedIndex`.
    signal tabChosen(int index)
    readonly property int count: Math.max(1, labels.length)
    readonly property real segmentWidth: (width - 8) / count

    implicitWidth: 300
    implicitHeight: 44
    radius: height / 2
    color: AppPaletteX.palette.surfaceMuted
    // One Tab stop; the arrow keys move the selection.
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    // A reader reaching the strip hears the chosen tab; the tabs inside name themselves.
    Accessible.name: labels[selectedIndex] || ""

    function step(by) {
        const next = selectedIndex + by
        if (next >= 0 && next < labels.length)
            tabChosen(next)
    }
    Keys.onLeftPressed: step(-1)
    Keys.onRightPressed: step(1)

    // Focus ring
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: AppPaletteX.scheme.primary
        visible: root.activeFocus
    }

    Rectangle {
        id: thumb
        objectName: "thumb"
        x: 4 + root.selectedIndex * root.segmentWidth
        y: 4
        width: root.segmentWidth
        height: root.height - 8
        radius: height / 2
        color: AppPaletteX.scheme.surface

        Behavior on x { NumberAnimation { duration: 320; easing.type: Easing.OutCubic } }

        BoxShadow {
            z: -1
            color: AppPaletteX.palette.shadow
            radius: thumb.radius
            offsetY: 2
            blurRadius: 10
        }
    }

    Row {
        x: 4
        y: 4
        Repeater {
            model: root.labels
            delegate: Item {
                id: segment
                required property int index
                required property string modelData
                readonly property bool selected: index === root.selectedIndex
                property real look: selected ? 1 : 0

                objectName: "segment" + index
                width: root.segmentWidth
                height: root.height - 8
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selectable: true
                Accessible.selected: selected
                Accessible.onPressAction: root.tabChosen(index)

                Behavior on look { NumberAnimation { duration: 200 } }

                AppText {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 8)
                    horizontalAlignment: Text.AlignHCenter
                    text: segment.modelData
                    textStyle: AppPaletteX.text.labelMedium
                    color: AppPaletteX.mix(AppPaletteX.palette.textMuted, AppPaletteX.scheme.primary, segment.look)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                TapHandler {
                    onTapped: root.tabChosen(segment.index)
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
