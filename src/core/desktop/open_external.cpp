#include "core/desktop/open_external.h"

#include <QDesktopServices>

bool openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool isOpenableWebAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

OpenOutcome openExternal(const QString &url, const UrlOpener &opener)
{
    const QUrl address(url, QUrl::StrictMode);
    if (url.isEmpty() || !address.isValid())
        return OpenOutcome::Unparsable;
    if (!isOpenableWebAddress(address))
        return OpenOutcome::Refused;
    return opener(address) ? OpenOutcome::Opened : OpenOutcome::Failed;
}
