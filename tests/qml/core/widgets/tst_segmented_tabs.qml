import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "SegmentedTabs"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: tabsComponent
        SegmentedTabs {
            property var taps: []
            width: 300
            labels: ["Миссии", "Агентства", "Площадки"]
            onTabChosen: (index) => { taps.push(index); selectedIndex = index }
        }
    }

    function test_threeSegmentsIn300px() {
        const tabs = createTemporaryObject(tabsComponent, testCase);
        const thumb = findChild(tabs, "thumb");
        fuzzyCompare(thumb.width, 97.33, 0.01);
        fuzzyCompare(findChild(tabs, "segment2").width, 97.33, 0.01);
        compare(thumb.height, 36);
        compare(tabs.height, 44);

        mouseClick(findChild(tabs, "segment2"));
        compare(tabs.taps, [2]);
        // The thumb slides; once there its left edge is 194.67 from the inner left edge.
        tryCompare(thumb, "x", 4 + 2 * 292 / 3, 1000);
        fuzzyCompare(thumb.x - 4, 194.67, 0.01);
    }

    function test_tappingSelectedSegmentCallsAgain() {
        const tabs = createTemporaryObject(tabsComponent, testCase, { selectedIndex: 1 });
        mouseClick(findChild(tabs, "segment1"));
        mouseClick(findChild(tabs, "segment1"));
        compare(tabs.taps, [1, 1]);
    }

    function test_arrowKeysMoveTheSelectionWithinTheSegments() {
        const tabs = createTemporaryObject(tabsComponent, testCase, { selectedIndex: 0 });
        tabs.forceActiveFocus();
        keyClick(Qt.Key_Left);
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_Right);
        compare(tabs.taps, [1, 2]);
        compare(tabs.selectedIndex, 2);
    }
}
