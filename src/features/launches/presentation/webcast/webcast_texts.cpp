#include "features/launches/presentation/webcast/webcast_texts.h"

#include "core/utils/dates.h"

namespace WebcastTexts {

namespace {
// How many of the other links are listed.
constexpr qsizetype maxOtherVideos = 5;

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}
} // namespace

Marker headerMarker(const Launch &launch, const QDateTime &now)
{
    if (launch.webcastLive())
        return Marker::Live;
    return launch.canSubscribe(now) ? Marker::Countdown : Marker::Recording;
}

QString relatedNewsQuery(const Launch &launch)
{
    if (const std::optional<Mission> mission = launch.mission())
        return mission->name(); // as the service names it
    const QString name = launch.name();
    return name.mid(name.lastIndexOf(QLatin1Char('|')) + 1).trimmed();
}

QString sourcesCaption(qsizetype count)
{
    return count == 1 ? QStringLiteral("источник") : QStringLiteral("источников");
}

QList<VidUrl> otherVideos(const QList<VidUrl> &videos)
{
    return videos.mid(1, maxOtherVideos);
}

QString videoSourceName(const VidUrl &video)
{
    if (hasText(video.publisher()))
        return *video.publisher();
    if (hasText(video.source()))
        return *video.source();
    return QStringLiteral("внешний плеер");
}

QString openVideoLabel(const VidUrl &video)
{
    return QStringLiteral("Открыть трансляцию • ") + videoSourceName(video);
}

QString otherVideoLabel(const VidUrl &video)
{
    if (hasText(video.title()))
        return *video.title();
    if (hasText(video.publisher()))
        return *video.publisher();
    return video.url();
}

QString broadcasterLine(const Launch &launch)
{
    const std::optional<VidUrl> video = launch.primaryVideo();
    if (video && hasText(video->publisher()))
        return QStringLiteral("Трансляция: ") + *video->publisher();
    return QStringLiteral("Официальная трансляция");
}

QString broadcastDescription(const Launch &launch)
{
    const std::optional<VidUrl> video = launch.primaryVideo();
    if (video && hasText(video->description()))
        return *video->description();
    if (const std::optional<Mission> mission = launch.mission(); mission && hasText(mission->description()))
        return *mission->description();
    return {};
}

StartStat startStat(const Launch &launch, bool useUtc)
{
    const std::optional<VidUrl> video = launch.primaryVideo();
    if (video && video->startTime())
        return {Dates::time(*video->startTime(), useUtc), QStringLiteral("начало эфира")};
    return {Dates::time(launch.net(), useUtc), QStringLiteral("старт (%1)").arg(Dates::zoneLabel(useUtc))};
}

} // namespace WebcastTexts
