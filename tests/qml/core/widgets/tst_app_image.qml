import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "AppImage"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component { id: imageComponent; AppImage { width: 60; height: 60; radius: 14 } }

    function test_unusableAddressNeverLoads_data() {
        return [
            { tag: "empty", source: "" },
            { tag: "file", source: "file:///etc/passwd" },
            { tag: "qrc", source: "qrc:/Lumavere/app/Main.qml" },
            { tag: "relative", source: "logo.png" },
        ];
    }

    function test_unusableAddressNeverLoads(data) {
        const image = createTemporaryObject(imageComponent, testCase, { source: data.source });
        verify(!image.usable);
        const network = findChild(image, "networkImage");
        compare(network.source, "");
        compare(network.status, NetworkImage.Null);
        verify(findChild(image, "fallback").visible);
    }

    function test_failedLoadGivesWayToFallback() {
        // Nothing listens on port 1 of this machine.
        const image = createTemporaryObject(imageComponent, testCase, { source: "http://127.0.0.1:1/a.png" });
        verify(image.usable);
        tryCompare(image, "status", NetworkImage.Error, 5000);
        verify(findChild(image, "fallback").visible);
    }
}
