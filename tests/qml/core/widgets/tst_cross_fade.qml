import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "CrossFade"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component { id: red; Rectangle { objectName: "red"; implicitHeight: 100; color: "red" } }
    Component { id: blue; Rectangle { objectName: "blue"; implicitHeight: 200; color: "blue" } }
    Component { id: loaderComponent; CrossFadeLoader { width: 300; duration: 400 } }

    // The layers that hold content, with their opacity.
    function layers(loader) {
        const shown = [];
        for (const name of ["crossFadeFirst", "crossFadeSecond"]) {
            const layer = findChild(loader, name);
            if (layer.item)
                shown.push({ name: layer.item.objectName, opacity: layer.opacity });
        }
        return shown;
    }

    function test_firstContentAppearsAtOnce() {
        const loader = createTemporaryObject(loaderComponent, testCase, { sourceComponent: red });
        compare(loader.item.objectName, "red");
        compare(layers(loader), [{ name: "red", opacity: 1 }]);
        compare(loader.implicitHeight, 100);
    }

    // The old content stays while it fades out under the new one, then goes.
    function test_aSwitchCrossFades() {
        const loader = createTemporaryObject(loaderComponent, testCase, { sourceComponent: red });
        // Every step of the fade is recorded, so a loaded machine that draws few frames
        // still shows one where both layers are half seen.
        const steps = [];
        const record = () => steps.push(layers(loader));
        const first = findChild(loader, "crossFadeFirst");
        const second = findChild(loader, "crossFadeSecond");
        first.opacityChanged.connect(record);
        second.opacityChanged.connect(record);
        loader.sourceComponent = blue;
        tryVerify(() => loader.item && loader.item.objectName === "blue");
        compare(loader.implicitHeight, 200);
        tryCompare(loader, "back", null, 2000);
        first.opacityChanged.disconnect(record);
        second.opacityChanged.disconnect(record);
        verify(steps.some(shown => shown.length === 2
                                   && shown.every(layer => layer.opacity > 0 && layer.opacity < 1)),
               JSON.stringify(steps));
        compare(layers(loader), [{ name: "blue", opacity: 1 }]);
    }

    // A new key builds the same component anew; a tab and a key changing together make one switch.
    function test_aNewKeyBuildsTheContentAnew() {
        const loader = createTemporaryObject(loaderComponent, testCase, { sourceComponent: red, key: "0" });
        const before = loader.item;
        loader.key = "1";
        tryVerify(() => loader.item !== before);
        compare(loader.item.objectName, "red");
        tryCompare(loader, "back", null, 2000);

        const shown = loader.item;
        loader.key = "2";
        loader.sourceComponent = blue;
        tryVerify(() => loader.item !== shown);
        compare(layers(loader).length, 2);
        tryCompare(loader, "back", null, 2000);
        compare(layers(loader), [{ name: "blue", opacity: 1 }]);
    }
}
