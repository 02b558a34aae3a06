import QtQuick
import Lumavere

// «Через 3 часа», «Сейчас», «2 дня назад» on the live clock, without animation.
AppText {
    property var time

    text: time ? LaunchCards.relative(time, clock.now) : ""
    maximumLineCount: 1

    Clock { id: clock }
}
