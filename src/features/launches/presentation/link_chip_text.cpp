#include "features/launches/presentation/link_chip_text.h"

#include <QUrl>

QString linkChipText(const QString &url, const QString &label)
{
    if (!label.isEmpty())
        return label;
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid())
        return url;
    QString host = address.host();
    const qsizetype www = host.indexOf(QLatin1String("www."));
    if (www >= 0)
        host.remove(www, 4);
    return host;
}
