import QtQuick
import Lumavere

// One launch's detail page, in a window of its own.
LaunchDetailPage {}
