import QtQuick
import Lumavere
import Gallery

// Cyrillic capitals find the Cyrillic pad; a query that matches nothing empties each tab.
Column {
    PadsTab { width: parent.width; height: parent.height / 3; query: " ВОСТОЧ " }
    MissionsTab { width: parent.width; height: parent.height / 3; query: "нет такого" }
    AgenciesTab { width: parent.width; height: parent.height / 3; query: "нет такого" }
}
