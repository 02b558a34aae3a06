import QtQuick
import Lumavere

// The hero card's placeholder: one rounded box of the card's shape.
SkeletonBox {
    implicitWidth: 360
    implicitHeight: width / 0.92
    radius: 28
}
