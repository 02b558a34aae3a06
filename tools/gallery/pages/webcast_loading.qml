import QtQuick
import Lumavere
import Gallery

// The webcast page before any launch is known (the skeleton), and a list
// launch while its detailed record loads (Updates tab).
Item {
    Column {
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 32
        WebcastSkeleton { width: parent.width }
        WebcastBody {
            width: parent.width
            launch: Fixtures.launch("ll2/upcoming_normal_page1.json", 0)
            detailsLoading: true
            tab: 0
        }
    }
}
