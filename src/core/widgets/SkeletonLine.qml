import QtQuick
import Lumavere

// A rounded bar standing for a line of text.
SkeletonBox {
    implicitHeight: 14
    radius: height / 2
}
