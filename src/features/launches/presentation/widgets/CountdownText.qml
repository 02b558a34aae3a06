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

    FontMetrics {
        id: metrics
        font: current.font
    }
    readonly property real digitWidth: {
        let widest = 0;
        for (let d = 0; d < 10; ++d)
            widest = Math.max(widest, metrics.advanceWidth(String(d)));
        return widest;
    }

    component TabularText: Row {
        id: line
        property string text
        readonly property font font: probe.font
        Text {
            id: probe
            visible: false
            font.family: root.textStyle.font.family
            font.pixelSize: root.textStyle.font.pixelSize
            font.weight: root.textStyle.font.weight
            font.letterSpacing: root.textStyle.font.letterSpacing
        }
        Repeater {
            model: line.text.length
            delegate: Text {
                required property int index
                readonly property string glyph: line.text.charAt(index)
                text: glyph
                width: glyph >= "0" && glyph <= "9" ? root.digitWidth : implicitWidth
                horizontalAlignment: Text.AlignHCenter
                color: root.color
                font: probe.font
            }
        }
    }

    TabularText {
        id: current
        objectName: "current"
        text: root.shownText
        y: -0.35 * height * (1 - root.progress)
        opacity: root.progress
    }
    TabularText {
        objectName: "previous"
        text: root.previousText
        visible: root.progress < 1
        y: -0.35 * height * root.progress
        opacity: 1 - root.progress
    }
}
