import QtQuick
import Lumavere

// Many follows, reminders off where they could be delivered, dark segment and UTC on.
ProfilePage {
    property int gallerySettleMs: 1300
    // The section's column as the shell lays it out in a wide window.
    width: Math.min(parent.width, 560)
    height: parent.height
    anchors.horizontalCenter: parent.horizontalCenter
    launchCount: 12
    agencyCount: 3
    padCount: 21
    themeMode: 2
    useUtc: true
    notificationsEnabled: false
    remindersAvailable: true
}
