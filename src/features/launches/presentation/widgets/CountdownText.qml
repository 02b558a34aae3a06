import QtQuick
import Lumavere

// «T-01:02:03» counting to `target` on the live clock, «T+…» after it. Digits sit in
// equal-width cells so they do not jitter; each digit that changes slides its new value
// down into place while the old one slides up and fades (220 ms), the others stay still.
TabularText {
    id: root

    property var target

    text: times.countdown
    textStyle: AppPaletteX.text.labelMedium
    animateChanges: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Clock { id: clock }
    TimeTexts { id: times; instant: root.target; now: clock.now }
}
