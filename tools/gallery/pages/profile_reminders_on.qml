import QtQuick
import Lumavere

// One mission, two agencies, five pads; reminders on an hour ahead where they can be delivered.
ProfilePage {
    property int gallerySettleMs: 1300
    // The section's column as the shell lays it out in a wide window.
    width: Math.min(parent.width, 560)
    height: parent.height
    anchors.horizontalCenter: parent.horizontalCenter
    launchCount: 1
    agencyCount: 2
    padCount: 5
    notificationsEnabled: true
    leadMinutes: 60
    remindersAvailable: true
}
