import QtQuick
import QtTest
import Lumavere

// Each test file runs in an engine of its own with a scope of its own: what the other file
// stores is not seen here, whichever runs first.
TestCase {
    name: "OwnScope_first"

    function test_theStoreStartsFreshAndChangesOnlyHere() {
        compare(SettingsStore.useUtc, false)
        compare(SubscriptionsStore.total, 0)
        SettingsStore.setUseUtc(true)
        SubscriptionsStore.toggleAgency(121)
        tryCompare(SettingsStore, "useUtc", true)
        tryCompare(SubscriptionsStore, "total", 1)
    }
}
