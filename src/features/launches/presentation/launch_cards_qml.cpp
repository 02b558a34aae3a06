#include "features/launches/presentation/launch_cards_qml.h"

#include "core/utils/dates.h"
#include "features/launches/presentation/launch_card_texts.h"
#include "features/launches/presentation/launch_status_color.h"

QString LaunchCards::countdown(const QDateTime &target, const QDateTime &now) const
{
    return Dates::countdown(target, now);
}

QString LaunchCards::relative(const QDateTime &time, const QDateTime &now) const
{
    return Dates::relative(time, now);
}

QString LaunchCards::dateTimeLine(const QDateTime &instant, bool utc) const
{
    return Dates::dateTimeLine(instant, utc);
}

QString LaunchCards::date(const QDateTime &instant, bool utc) const
{
    return Dates::date(instant, utc);
}

QString LaunchCards::launchHeroTag(const QString &id) const
{
    return LaunchCardTexts::launchHeroTag(id);
}

QStringList LaunchCards::heroTags(const Launch &launch) const
{
    return LaunchCardTexts::heroTags(launch);
}

QString LaunchCards::placeLine(const Launch &launch) const
{
    return LaunchCardTexts::placeLine(launch);
}

QString LaunchCards::rowSecondLine(const Launch &launch) const
{
    return LaunchCardTexts::rowSecondLine(launch);
}

QColor LaunchCards::launchStatusColor(const LaunchStatus &status, const AppColorScheme &scheme) const
{
    return ::launchStatusColor(status.kind(), scheme);
}
