import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    title: "Lumavere"
    width: 400
    height: 860
    visible: true
}
