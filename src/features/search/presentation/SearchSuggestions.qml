import QtQuick
import Lumavere

// What a short query shows: popular queries as chips (choosing one searches at once) and a hint.
Flickable {
    id: root

    property var suggestions: []
    // The chip Up and Down have moved to, -1 for none.
    property int highlighted: -1
    // A suggestion was chosen.
    signal chosen(string text)

    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        x: 20
        width: root.width - 40
        topPadding: 4
        bottomPadding: 24
        spacing: 12

        AppText {
            text: "Популярные запросы"
            textStyle: AppPaletteX.text.titleMedium
        }

        Flow {
            width: parent.width
            spacing: 8

            Repeater {
                model: root.suggestions
                delegate: FilterPill {
                    id: chip
                    required property string modelData
                    required property int index
                    objectName: "suggestion_" + index
                    label: modelData
                    // The keyboard's choice shows in the selected look.
                    selected: index === root.highlighted
                    onClicked: root.chosen(chip.modelData)

                    opacity: 0
                    scale: 0.9
                    SequentialAnimation {
                        running: true
                        PauseAnimation { duration: chip.index * 40 }
                        ParallelAnimation {
                            NumberAnimation { target: chip; property: "opacity"; to: 1; duration: 300 }
                            NumberAnimation { target: chip; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBack }
                        }
                    }
                }
            }
        }

        EmptyView {
            width: parent.width
            compact: true
            iconName: "travel_explore"
            title: "Найдите свой запуск"
            message: "Ищем по названиям миссий, ракет и агентств в Launch Library, а также по новостям."
        }
    }
}
