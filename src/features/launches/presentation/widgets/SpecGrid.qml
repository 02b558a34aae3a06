import QtQuick
import Lumavere

// Label-and-value tiles two to a line, 8 px apart, in the order given; an odd
// last tile stands alone at the left. Tiles share the width the grid is given:
// (width − 8) / 2 each. `specs` is a list of objects with `label` and `value`
// texts.
Item {
    id: root

    property var specs: []
    readonly property real tileWidth: Math.max(0, (width - 8) / 2)

    implicitHeight: grid.height

    Grid {
        id: grid
        columns: 2
        columnSpacing: 8
        rowSpacing: 8

        Repeater {
            model: root.specs
            delegate: SpecTile {
                required property var modelData
                width: root.tileWidth
                label: modelData.label
                value: modelData.value
            }
        }
    }
}
