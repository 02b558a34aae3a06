import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "UnderlineTabs"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: tabsComponent
        UnderlineTabs {
            property var taps: []
            width: 200
            labels: ["Обзор", "Таймлайн", "Полезная нагрузка", "О миссии"]
            onTabChosen: (index) => { taps.push(index); selectedIndex = index }
        }
    }

    function test_arrowKeysChooseWithinTheTabs() {
        const tabs = createTemporaryObject(tabsComponent, testCase);
        tabs.forceActiveFocus();
        verify(findChild(findChild(tabs, "tab0"), "focusRing").visible);
        keyClick(Qt.Key_Left);
        for (let i = 0; i < 4; ++i)
            keyClick(Qt.Key_Right);
        compare(tabs.taps, [1, 2, 3]);
        keyClick(Qt.Key_Left);
        compare(tabs.taps, [1, 2, 3, 2]);
    }

    // A strip wider than its place scrolls the chosen tab into view, both ways.
    function test_chosenTabIsScrolledIntoView() {
        const tabs = createTemporaryObject(tabsComponent, testCase);
        verify(tabs.contentWidth > tabs.width);
        mouseClick(findChild(tabs, "tab1"));
        tabs.forceActiveFocus();
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_Right);
        const last = findChild(tabs, "tab3");
        const lastRight = last.mapToItem(tabs, last.width, 0).x;
        verify(lastRight <= tabs.width, "last tab ends at " + lastRight);
        verify(tabs.contentX > 0);
        keyClick(Qt.Key_Left);
        keyClick(Qt.Key_Left);
        keyClick(Qt.Key_Left);
        compare(tabs.selectedIndex, 0);
        verify(findChild(tabs, "tab0").mapToItem(tabs, 0, 0).x >= 0);
    }
}
