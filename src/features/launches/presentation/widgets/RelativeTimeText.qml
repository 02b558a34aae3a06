import QtQuick
import Lumavere

// «Через 3 часа», «Сейчас», «2 дня назад» on the live clock, without animation.
AppText {
    id: root
    property var time

    text: times.relative
    maximumLineCount: 1

    Clock { id: clock }
    TimeTexts { id: times; instant: root.time; now: clock.now }
}
