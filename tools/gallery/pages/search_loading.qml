import QtQuick
import ".."
import Gallery

// Both sections waiting for their answers.
SearchFrame {
    query: "Starship"
    Component.onCompleted: Services.setFault("no-answer")
}
