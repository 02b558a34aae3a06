import QtQuick
import QtTest
import Lumavere

// A ticking line animates the glyphs that change while it shows in the window, and only then.
TestCase {
    id: testCase
    name: "TabularText"
    width: 300
    height: 200
    visible: true
    when: windowShown

    Component {
        id: lineComponent
        TabularText { animateChanges: true; text: "T-00:00:10" }
    }

    function switchingCells(line) {
        return findChildrenNamed(line, "cell").filter(cell => cell.switching).map(cell => cell.index);
    }

    function findChildrenNamed(item, name) {
        let found = [];
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === name)
                found.push(child);
            found = found.concat(findChildrenNamed(child, name));
        }
        return found;
    }

    function test_onlyChangedGlyphsOnShowAnimate_data() {
        return [
            { tag: "in the window", y: 20, animated: [8, 9] },
            { tag: "below the window", y: 400, animated: [] },
            { tag: "above the window", y: -100, animated: [] },
        ];
    }

    function test_onlyChangedGlyphsOnShowAnimate(data) {
        const line = createTemporaryObject(lineComponent, testCase, { y: data.y });
        line.text = "T-00:00:09";
        compare(switchingCells(line), data.animated);
        // Whether it moved or not, the new glyphs are the ones shown.
        compare(findChildrenNamed(line, "cell").map(cell => cell.shown).join(""), "T-00:00:09");
    }
}
