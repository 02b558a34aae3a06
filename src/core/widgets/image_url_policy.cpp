#include "core/widgets/image_url_policy.h"

#include <QUrl>

bool isLoadableImageUrl(const QString &address)
{
    if (address.trimmed().isEmpty())
        return false;
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}
