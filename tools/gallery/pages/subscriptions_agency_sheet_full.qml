import QtQuick
import Lumavere
import Gallery

// The agency sheet extended to 92 % of the window height.
Item {
    readonly property var launch: Fixtures.launch("ll2/launch_detailed_falcon9_starlink_6-99.json")
    AgenciesTab { anchors.fill: parent }
    AgencySheet { id: sheet }
    // The sheet needs the page to be in its window before it can open.
    Timer {
        running: true
        interval: 0
        onTriggered: {
            sheet.show(launch.provider);
            sheet.extent = sheet.maxExtent;
        }
    }
}
