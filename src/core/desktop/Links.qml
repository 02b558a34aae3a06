pragma Singleton
import QtQuick
import Lumavere

// The one way views open outside addresses: Links.openExternal(item, url) hands a web
// address to the desktop and, when the desktop cannot open it, says so in the snack bar of
// the item's screen. Any other address (no host, another scheme) is never handed over, and
// the snack bar says the same; text that is no address at all opens and shows nothing.
QtObject {
    readonly property string failureMessage: "Не удалось открыть ссылку"

    // True when the address was opened.
    function openExternal(context, url) {
        const outcome = Desktop.openExternal(url);
        if (outcome === Desktop.Failed || outcome === Desktop.Refused)
            SnackBars.show(context, failureMessage);
        return outcome === Desktop.Opened;
    }
}
