import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "Pressable"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: pressableComponent
        Pressable {
            property int taps: 0
            onClicked: taps += 1
            width: 100
            height: 100
            pressedScale: 0.9
            Rectangle { anchors.fill: parent; color: "transparent" }
        }
    }

    Component {
        id: stillWithButtonComponent
        Pressable {
            property int taps: 0
            interactive: false
            onClicked: taps += 1
            width: 200
            height: 100
            Item {
                Pressable {
                    objectName: "inner"
                    property int taps: 0
                    onClicked: taps += 1
                    x: 150
                    width: 50
                    height: 50
                }
            }
        }
    }

    function content(p) { return findChild(p, "pressableContent"); }

    // A surface that is no button keeps its clicks, and a control inside it still takes its own.
    function test_aControlInsideAStillSurfaceTakesItsClick() {
        const p = createTemporaryObject(stillWithButtonComponent, testCase);
        const inner = findChild(p, "inner");
        mouseClick(p, 50, 50);
        compare(p.taps, 0);
        mouseClick(inner, 25, 25);
        compare(inner.taps, 1);
        compare(p.taps, 0);
    }

    function test_notInteractiveNeitherScalesNorIsAButton() {
        const p = createTemporaryObject(pressableComponent, testCase, { interactive: false });
        verify(p.Accessible.role !== Accessible.Button);
        mousePress(p, 50, 50);
        wait(120);
        compare(content(p).scale, 1.0);
        verify(!p.pressed);
        mouseRelease(p, 50, 50);
        compare(p.taps, 0);
    }

    function test_clickAndScale() {
        const p = createTemporaryObject(pressableComponent, testCase);
        compare(p.Accessible.role, Accessible.Button);
        mousePress(p, 50, 50);
        verify(p.pressed);
        // Transparent parts react too, and the content reaches the pressed scale.
        tryCompare(content(p), "scale", 0.9, 500);
        mouseRelease(p, 50, 50);
        compare(p.taps, 1);
        tryCompare(content(p), "scale", 1.0, 1000);
    }

    // Scales seen over `ms` milliseconds, one per frame or so.
    function scalesOver(item, ms) {
        const seen = [];
        for (let t = 0; t < ms; t += 10) {
            wait(10);
            seen.push(item.scale);
        }
        return seen;
    }

    function test_releaseSpringsBackPastFullSize() {
        const p = createTemporaryObject(pressableComponent, testCase);
        mousePress(p, 50, 50);
        // Pressing eases straight in, without overshooting the pressed scale.
        verify(Math.min(...scalesOver(content(p), 150)) >= 0.9 - 1e-6);
        mouseRelease(p, 50, 50);
        const release = scalesOver(content(p), 350);
        verify(Math.max(...release) > 1.005, "no springy overshoot: " + release);
        compare(content(p).scale, 1.0);
    }

    function test_cancelledPressDoesNotClick() {
        const p = createTemporaryObject(pressableComponent, testCase);
        mousePress(p, 50, 50);
        verify(p.pressed);
        mouseMove(p, 300, 300);
        verify(!p.pressed);
        mouseRelease(p, 300, 300);
        compare(p.taps, 0);
        tryCompare(content(p), "scale", 1.0, 1000);
    }

    function test_longPressTapsUnlessHoldCancelsIt_data() {
        return [
            { tag: "hold then release taps", holdCancelsTap: false, taps: 1 },
            { tag: "hold cancels the tap", holdCancelsTap: true, taps: 0 },
        ];
    }

    function test_longPressTapsUnlessHoldCancelsIt(data) {
        const p = createTemporaryObject(pressableComponent, testCase, { holdCancelsTap: data.holdCancelsTap });
        let held = 0;
        p.held.connect(function() { held += 1 });
        mousePress(p, 50, 50);
        tryCompare(p, "pressed", true);
        tryVerify(function() { return held === 1 }, 3000);
        mouseRelease(p, 50, 50);
        compare(p.taps, data.taps);
    }

    function test_keyboardAndHover() {
        const still = createTemporaryObject(pressableComponent, testCase, { interactive: false });
        verify(!still.activeFocusOnTab);

        const p = createTemporaryObject(pressableComponent, testCase, { x: 150 });
        verify(p.activeFocusOnTab);
        verify(!findChild(p, "focusRing").visible);
        p.forceActiveFocus();
        verify(findChild(p, "focusRing").visible);
        keyClick(Qt.Key_Return);
        keyClick(Qt.Key_Enter);
        keyClick(Qt.Key_Space);
        compare(p.taps, 3);
        keyClick(Qt.Key_A);
        compare(p.taps, 3);

        mouseMove(p, 50, 50);
        verify(p.hovered);
        mouseMove(testCase, 390, 390);
        verify(!p.hovered);
    }
}
