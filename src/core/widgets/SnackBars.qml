pragma Singleton
import QtQuick

// Shows a message in the snack bar host of a view: its closest enclosing SnackBarHost, else
// one near the root of its window (views in popups hang off the window, not the page).
QtObject {
    function isHost(item) {
        return !!item && item.isSnackBarHost === true;
    }

    function hostOf(item) {
        let top = null;
        for (let it = item; it; it = it.parent) {
            if (isHost(it))
                return it;
            top = it;
        }
        // The window's host sits a few levels below its root item.
        let level = top ? [top] : [];
        for (let depth = 0; depth < 3 && level.length > 0; ++depth) {
            const next = [];
            for (const it of level) {
                for (let i = 0; i < it.children.length; ++i) {
                    const child = it.children[i];
                    if (isHost(child))
                        return child;
                    next.push(child);
                }
            }
            level = next;
        }
        return null;
    }

    // True when a host took the message; `timeout` in ms, 4 s when not given. The message
    // waits for the one on show, or with `replace` takes its place at once.
    function show(context, text, timeout, replace) {
        const host = hostOf(context);
        if (host)
            host.showSnackBar(text, timeout, !!replace);
        return !!host;
    }
}
