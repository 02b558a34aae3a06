import QtQuick
import Lumavere

// Many follows, reminders off where they could be delivered, dark segment and UTC on.
ProfilePage {
    property int gallerySettleMs: 1300
    anchors.fill: parent
    launchCount: 12
    agencyCount: 3
    padCount: 21
    themeMode: 2
    useUtc: true
    notificationsEnabled: false
    remindersAvailable: true
}
