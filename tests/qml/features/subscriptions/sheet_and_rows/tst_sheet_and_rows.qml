import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "SubscriptionSheetAndRows"
    width: 500
    height: 1000
    visible: true
    when: windowShown

    readonly property var starlink: fixtures.launch("ll2/launch_detailed_falcon9_starlink_6-99.json")

    Component { id: sheetComponent; AgencySheet {} }
    Component { id: padRowComponent; PadRow { width: 400 } }

    function init() {
        testUrlOpener.reset();
    }

    function test_sheetOpensAtSixtyPercentExtendsToNinetyTwoAndClosesWithEsc() {
        const sheet = createTemporaryObject(sheetComponent, testCase);
        sheet.show(starlink.provider);
        tryCompare(sheet, "opened", true);
        fuzzyCompare(sheet.height, testCase.Window.height * 0.6, 1);

        const content = findChild(sheet.contentItem, "sheetContent");
        content.contentY = 5000;
        fuzzyCompare(sheet.height, testCase.Window.height * 0.92, 1);

        keyClick(Qt.Key_Escape);
        tryCompare(sheet, "visible", false);
    }

    function test_sheetDraggedByItsHandle() {
        const sheet = createTemporaryObject(sheetComponent, testCase);
        sheet.show(starlink.provider);
        tryCompare(sheet, "opened", true);
        const handle = findChild(sheet.contentItem, "sheetHandle");
        mouseDrag(handle, handle.width / 2, handle.height / 2, 0, -2000);
        fuzzyCompare(sheet.extent, 0.92, 0.001);
    }

    function test_padWithAMapOpensIt() {
        const pad = starlink.pad;
        verify(!!pad.mapUrl);
        const row = createTemporaryObject(padRowComponent, testCase, { pad: pad });
        mouseClick(row, 40, row.height / 2);
        compare(testUrlOpener.opened, [pad.mapUrl]);

    }
}
