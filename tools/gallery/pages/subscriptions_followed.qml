import QtQuick
import ".."
import Lumavere
import Gallery

// The Subscriptions section with two launches, an agency and a pad followed.
GalleryShell {
    location: "/subscriptions"
    readonly property var upcoming: Fixtures.launches("ll2/upcoming_normal_page1.json")
    Component.onCompleted: {
        for (const launch of upcoming.slice(0, 2))
            if (!SubscriptionsStore.hasLaunch(launch.id)) SubscriptionsStore.toggleLaunch(launch);
        if (!SubscriptionsStore.hasAgency(147)) SubscriptionsStore.toggleAgency(147);
        if (!SubscriptionsStore.hasPad(65)) SubscriptionsStore.togglePad(65);
    }
}
