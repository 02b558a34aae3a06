pragma Singleton
import QtQuick
import Lumavere

// The one way views open outside addresses: Links.openExternal(item, url) hands a web
// address to the desktop and, when the desktop cannot open it, says so in the snack bar of
// the item's screen. Anything else (unparsable, no host, another scheme) opens nothing and
// shows nothing.
QtObject {
    readonly property string failureMessage: "Не удалось открыть ссылку"

    // True when the address was opened.
    function openExternal(context, url) {
        const outcome = Desktop.openExternal(url);
        if (outcome === Desktop.Failed)
            SnackBars.show(context, failureMessage);
        return outcome === Desktop.Opened;
    }
}
