#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opening outside addresses (information links, videos, maps, agency and source pages) in the
// desktop's browser or handler. Only web pages are opened: the addresses come from service
// data, and a file, script or custom-handler address there must never reach the desktop.

enum class OpenOutcome {
    Opened,
    // An address, but not a web page (no host, or another scheme): nothing was tried.
    Refused,
    // A web address the desktop could not open.
    Failed,
    // Empty, or no address at all: nothing to open, nothing was tried.
    Unparsable,
};

// Hands an address to whatever opens it; true when it was opened.
using UrlOpener = std::function<bool(const QUrl &)>;

// The desktop's own URL handler.
bool openWithDesktop(const QUrl &url);

// Whether `url` is an address the application hands to the desktop: http or https with a host.
bool isOpenableWebAddress(const QUrl &url);

OpenOutcome openExternal(const QString &url, const UrlOpener &opener = openWithDesktop);
