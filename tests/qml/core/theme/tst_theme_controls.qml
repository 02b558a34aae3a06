import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "ThemeControls"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component { id: switchComponent; AppSwitch {} }
    Component { id: textComponent; AppText {} }

    function cleanup() { AppPaletteX.animated = false; AppPaletteX.dark = false }

    function test_switchOnIsWhiteThumbOnSkyBlue_data() {
        return [{ tag: "light", dark: false }, { tag: "dark", dark: true }];
    }

    function test_switchOnIsWhiteThumbOnSkyBlue(data) {
        AppPaletteX.animated = false;
        AppPaletteX.dark = data.dark;
        const sw = createTemporaryObject(switchComponent, testCase, { checked: true });
        compare(sw.indicator.color, AppPaletteX.skyBlue);
        compare(sw.indicator.children[0].color, Qt.color("white"));
    }

    function test_smallBodyTextIsMuted() {
        const text = createTemporaryObject(textComponent, testCase, { textStyle: AppPaletteX.text.bodySmall });
        compare(text.color, AppPaletteX.palette.textMuted);
        compare(text.font.family, "Manrope");
        compare(text.font.pixelSize, 12);
    }
}
