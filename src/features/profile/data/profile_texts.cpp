#include "features/profile/data/profile_texts.h"

#include "core/utils/plural.h"

#include <QUrl>

QString leadTimeLabel(int minutes)
{
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral(" мин");
    return QString::number(minutes / 60) + QStringLiteral(" ч");
}

QString cacheLine(int entryCount, const QString &launchApiBase)
{
    return QStringLiteral("Кэш: ") + countLabel(entryCount, QStringLiteral("ответ"), QStringLiteral("ответа"),
                                                 QStringLiteral("ответов"))
        + QStringLiteral(" • ") + QUrl(launchApiBase).host();
}

QString versionLine(const QString &version)
{
    return QStringLiteral("Lumavere ") + version + QStringLiteral(" • Космос ближе каждый день");
}
