import QtQuick
import Lumavere
import Gallery

// A query that matches no pad: the tab's own empty view.
PadsTab { query: "нет такой площадки" }
