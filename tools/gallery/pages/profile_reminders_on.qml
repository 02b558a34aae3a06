import QtQuick
import Lumavere

// One mission, two agencies, five pads; reminders on an hour ahead where they can be delivered.
ProfilePage {
    property int gallerySettleMs: 1300
    anchors.fill: parent
    launchCount: 1
    agencyCount: 2
    padCount: 5
    notificationsEnabled: true
    leadMinutes: 60
    remindersAvailable: true
}
