import QtQuick
import QtTest
import Lumavere

// Text boxes are as tall as their lines, also where the line height is below the
// font's natural one.
TestCase {
    id: testCase
    name: "LineHeights"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component { id: textComponent; AppText {} }
    Component { id: logoComponent; LumavereLogo {} }
    Component { id: pillComponent; FilterPill {} }

    function test_textBoxIsLinesTimesLineHeight_data() {
        return [
            { tag: "label, below natural", style: AppPaletteX.text.labelMedium, text: "Все", size: 0, lines: 1 },
            { tag: "label, two lines", style: AppPaletteX.text.labelMedium, text: "Все\nSpaceX", size: 0, lines: 2 },
            { tag: "title at 25 px in a 25 px line", style: AppPaletteX.text.titleLarge, text: "umavere", size: 25, lines: 1 },
            { tag: "body, above natural", style: AppPaletteX.text.bodyMedium, text: "Карточка", size: 0, lines: 1 },
            { tag: "headline, three lines", style: AppPaletteX.text.headlineSmall, text: "а\nб\nв", size: 0, lines: 3 },
        ];
    }

    function test_textBoxIsLinesTimesLineHeight(data) {
        const text = createTemporaryObject(textComponent, testCase, { textStyle: data.style, text: data.text });
        if (data.size > 0) {
            text.font.pixelSize = data.size;
            text.lineHeight = data.size;
        }
        compare(text.lineCount, data.lines);
        compare(text.implicitHeight, data.lines * text.lineHeight);
        compare(text.height, data.lines * text.lineHeight);
    }

    function test_logoRowIs26() {
        const logo = createTemporaryObject(logoComponent, testCase, { size: 26 });
        compare(logo.height, 26);
    }

    function test_filterPillIs32() {
        const pill = createTemporaryObject(pillComponent, testCase, { label: "Все" });
        compare(pill.height, 32);
    }
}
