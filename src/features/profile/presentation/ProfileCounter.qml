import QtQuick
import Lumavere

// A followed-things count over its agreeing noun; the number counts up to each new value.
Column {
    id: root

    property int count: 0
    property string one
    property string few
    property string many
    property real shown: 0

    spacing: 0
    CountWord { id: noun; count: root.count; one: root.one; few: root.few; many: root.many }
    Behavior on shown { NumberAnimation { duration: 700; easing.type: Easing.OutCubic } }
    Component.onCompleted: shown = Qt.binding(() => root.count)

    AppText {
        objectName: "counterNumber"
        text: Math.round(root.shown)
        textStyle: AppPaletteX.text.headlineSmall
        color: "white"
    }
    AppText {
        objectName: "counterNoun"
        width: root.width
        text: noun.word
        textStyle: AppPaletteX.text.labelSmall
        color: AppPaletteX.skyBlue
        elide: Text.ElideRight
    }
}
