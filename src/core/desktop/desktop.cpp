#include "core/desktop/desktop.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

UrlOpener &currentOpener()
{
    static UrlOpener opener = openWithDesktop;
    return opener;
}

} // namespace

Desktop::Outcome Desktop::openExternal(const QString &url) const
{
    return Outcome(int(::openExternal(url, currentOpener())));
}

void Desktop::copyText(const QString &text) const
{
    QGuiApplication::clipboard()->setText(text);
}

void Desktop::setOpener(UrlOpener opener)
{
    currentOpener() = opener ? std::move(opener) : UrlOpener(openWithDesktop);
}
