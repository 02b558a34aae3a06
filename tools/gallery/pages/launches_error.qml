import QtQuick
import Lumavere
import ".."

// The launches screen when the first load hit the rate limit.
GalleryColumn {
    LaunchesPageView {
        anchors.fill: parent
        error: "Лимит запросов к Launch Library исчерпан. Попробуйте через несколько минут."
    }
}
