import QtQuick
import Lumavere

// The Subscriptions section's list of pads, in a window of its own.
PadsTab {}
