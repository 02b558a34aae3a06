import QtQuick
import Lumavere
import Gallery

// The list frame of the agencies and pads tabs while loading and after a failure.
Column {
    FollowableListTab {
        width: parent.width
        height: parent.height / 2
        heading: "Популярные агентства"
        listModel: QtObject {
            readonly property bool loading: true
            readonly property string error: ""
            readonly property int count: 0
        }
    }
    FollowableListTab {
        width: parent.width
        height: parent.height / 2
        heading: "Активные площадки"
        listModel: QtObject {
            readonly property bool loading: false
            readonly property string error: "Нет подключения к интернету. Проверьте сеть и попробуйте снова."
            readonly property int count: 0
            function retry() {}
        }
    }
}
