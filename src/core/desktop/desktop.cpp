#include "core/desktop/desktop.h"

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

void Desktop::setOpener(UrlOpener opener)
{
    currentOpener() = opener ? std::move(opener) : UrlOpener(openWithDesktop);
}
