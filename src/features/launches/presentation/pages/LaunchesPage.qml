import QtQuick
import Lumavere

// The first section: the upcoming launches, narrowed by the provider chips. F5 or Ctrl+R
// refreshes it, as pulling it down does.
FocusScope {
    id: root

    UpcomingLaunchesModel { id: upcoming }
    ProviderChipsModel { id: chips }

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: root.visible && root.enabled
        onActivated: view.refresh()
    }

    LaunchesPageView {
        id: view
        objectName: "launchesPage"
        anchors.fill: parent
        launches: upcoming
        agencies: chips
        loading: upcoming.loading
        error: upcoming.error
        selectedAbbrev: chips.selected
        subscribedCount: SubscriptionsStore.launchIds.length
        onProviderChosen: (abbrev) => chips.selected = abbrev
        refreshing: upcoming.refreshing
        onRefreshRequested: upcoming.refresh()
        onRetryRequested: upcoming.retry()
    }
}
