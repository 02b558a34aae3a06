import QtQuick
import Lumavere

// «T-01:02:03» counting to `target` on the live clock, «T+…» after it. Digits
// sit in equal-width cells so they do not jitter; each new value slides down
// into place while the old one slides up and fades (220 ms).
Item {
    id: root

    property var target
    property var textStyle: AppPaletteX.text.labelMedium
    property color color: textStyle.color
    readonly property string text: target ? LaunchCards.countdown(target, clock.now) : ""
    property string shownText

    Clock { id: clock }
    property string previousText
    // 0 at the start of a switch, 1 when it is over.
    property real progress: 1

    implicitWidth: current.implicitWidth
    implicitHeight: current.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: shownText

    onTextChanged: {
        if (shownText === text)
            return;
        previousText = shownText;
        shownText = text;
        if (previousText !== "")
            switchAnimation.restart();
    }
    Component.onCompleted: shownText = text

    NumberAnimation {
        id: switchAnimation
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 220
    }

    TabularText {
        id: current
        objectName: "current"
        text: root.shownText
        textStyle: root.textStyle
        color: root.color
        y: -0.35 * height * (1 - root.progress)
        opacity: root.progress
    }
    TabularText {
        objectName: "previous"
        text: root.previousText
        textStyle: root.textStyle
        color: root.color
        visible: root.progress < 1
        y: -0.35 * height * root.progress
        opacity: 1 - root.progress
    }
}
