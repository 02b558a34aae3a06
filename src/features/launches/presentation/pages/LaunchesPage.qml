import QtQuick
import Lumavere

// The first section: the upcoming launches, narrowed by the provider chips. F5 or Ctrl+R
// refreshes it, as pulling it down does.
FocusScope {
    id: root

    UpcomingLaunchesModel { id: upcoming }
    ProviderChipsModel { id: chips }

    // The rows follow the model in place: a refresh updates the shown rows without
    // rebuilding them.
    function records(model) {
        const list = [];
        for (let i = 0; i < model.count; ++i)
            list.push(model.get(i));
        return list;
    }
    function refresh(done) {
        upcoming.refresh(function() { if (done) done() });
    }

    Connections {
        target: upcoming
        // Rows that leave and arrive in one change keep the count, so each kind of change counts.
        function onRowsInserted() { view.launches = root.records(upcoming) }
        function onRowsRemoved() { view.launches = root.records(upcoming) }
        function onDataChanged() { view.launches = root.records(upcoming) }
        function onRowsMoved() { view.launches = root.records(upcoming) }
        function onModelReset() { view.launches = root.records(upcoming) }
    }
    Connections {
        target: chips
        function onRowsInserted() { view.agencies = root.records(chips) }
        function onRowsRemoved() { view.agencies = root.records(chips) }
        function onRowsMoved() { view.agencies = root.records(chips) }
        function onDataChanged() { view.agencies = root.records(chips) }
        function onModelReset() { view.agencies = root.records(chips) }
    }
    Component.onCompleted: {
        view.launches = records(upcoming);
        view.agencies = records(chips);
    }

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: root.visible && root.enabled
        onActivated: view.refresh()
    }

    LaunchesPageView {
        id: view
        objectName: "launchesPage"
        anchors.fill: parent
        loading: upcoming.loading
        error: upcoming.error
        selectedAbbrev: chips.selected
        subscribedCount: SubscriptionsStore.launchIds.length
        selectCallback: function(abbrev) { chips.selected = abbrev }
        refreshCallback: root.refresh
        retryCallback: function() { upcoming.retry() }
    }
}
