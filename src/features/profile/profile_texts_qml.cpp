#include "features/profile/profile_texts_qml.h"

#include "build_settings.h"
#include "core/utils/plural.h"
#include "features/profile/profile_texts.h"

QString ProfileTexts::versionLine() const
{
    return ::versionLine(QString::fromUtf8(BuildSettings::version));
}

QString ProfileTexts::launchServiceInfoUrl() const
{
    return QString::fromUtf8(BuildSettings::launchServiceInfoUrl);
}

QString ProfileTexts::newsServiceInfoUrl() const
{
    return QString::fromUtf8(BuildSettings::newsServiceInfoUrl);
}

QString ProfileTexts::leadTimeLabel(int minutes) const
{
    return ::leadTimeLabel(minutes);
}

QString ProfileTexts::plural(int n, const QString &one, const QString &few, const QString &many) const
{
    return ::plural(n, one, few, many);
}
