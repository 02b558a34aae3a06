import QtQuick

// Content that changes by cross-fading. When `sourceComponent` or `key` changes, the new
// content is built and fades in, sliding from `shiftX` × width and `shiftY` × height, over the
// old content, which fades out underneath it and is then destroyed. The first content simply
// appears. With `fill` both stand in the whole box; otherwise each takes its own height and
// the box follows the new one.
Item {
    id: root

    property Component sourceComponent
    property string key
    property bool fill: false
    property int duration: 260
    property real shiftX: 0
    property real shiftY: 0
    // The content on show (the one fading in while a switch runs).
    readonly property Item item: front ? front.item : null

    property Loader front: null
    property Loader back: null
    property bool completed: false
    property Component shownComponent: null
    property string shownKey

    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: front ? front.height : 0

    // A new tab changes the component and the key in one go: they make one switch.
    function refresh() {
        if (!completed || (front && sourceComponent === shownComponent && key === shownKey))
            return;
        switcher.complete();
        const entering = front === first ? second : first;
        const animate = !!front;
        back = front;
        front = entering;
        shownComponent = sourceComponent;
        shownKey = key;
        entering.z = 1;
        if (back)
            back.z = 0;
        entering.sourceComponent = sourceComponent;
        if (animate) {
            switcher.restart();
        } else {
            entering.opacity = 1;
            finish();
        }
    }
    function finish() {
        if (!back)
            return;
        back.sourceComponent = undefined;
        back.opacity = 0;
        back = null;
    }

    onSourceComponentChanged: Qt.callLater(refresh)
    onKeyChanged: Qt.callLater(refresh)
    Component.onCompleted: {
        completed = true;
        refresh();
    }

    Loader {
        id: first
        objectName: "crossFadeFirst"
        width: root.width
        height: root.fill ? root.height : (item ? item.implicitHeight : 0)
        opacity: 0
        transform: Translate { id: firstShift }
        readonly property Translate shift: firstShift
    }
    Loader {
        id: second
        objectName: "crossFadeSecond"
        width: root.width
        height: root.fill ? root.height : (item ? item.implicitHeight : 0)
        opacity: 0
        transform: Translate { id: secondShift }
        readonly property Translate shift: secondShift
    }

    ParallelAnimation {
        id: switcher
        onFinished: root.finish()
        NumberAnimation { target: root.front; property: "opacity"; from: 0; to: 1; duration: root.duration; easing.type: Easing.OutCubic }
        NumberAnimation { target: root.front ? root.front.shift : null; property: "x"; from: root.shiftX * root.width; to: 0; duration: root.duration; easing.type: Easing.OutCubic }
        NumberAnimation { target: root.front ? root.front.shift : null; property: "y"; from: root.shiftY * root.height; to: 0; duration: root.duration; easing.type: Easing.OutCubic }
        NumberAnimation { target: root.back; property: "opacity"; to: 0; duration: root.duration; easing.type: Easing.OutCubic }
    }
}
