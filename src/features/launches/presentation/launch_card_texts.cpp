#include "features/launches/presentation/launch_card_texts.h"

namespace LaunchCardTexts {

QString launchHeroTag(const QString &id)
{
    return QStringLiteral("launch-image-") + id;
}

QStringList heroTags(const Launch &launch)
{
    QStringList tags;
    if (const auto provider = launch.provider())
        tags << provider->shortName();
    tags << launch.rocketName();
    if (const auto mission = launch.mission())
        tags << mission->typeLabel();
    return tags;
}

QString placeLine(const Launch &launch)
{
    const auto pad = launch.pad();
    if (!pad)
        return {};
    if (const auto location = pad->location())
        return location->name();
    return pad->name();
}

QString rowSecondLine(const Launch &launch)
{
    return launch.pad() ? placeLine(launch) : launch.rocketName();
}

} // namespace LaunchCardTexts
