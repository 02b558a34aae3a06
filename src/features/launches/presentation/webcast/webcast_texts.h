#pragma once

#include "features/launches/data/launch.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The rules and texts of the webcast screen, from the launch record alone.
namespace WebcastTexts {

// The marker beside the screen's title.
enum class Marker { Live, Countdown, Recording };

// Live while the service says so; a countdown while the launch can still be followed;
// otherwise a recording.
Marker headerMarker(const Launch &launch, const QDateTime &now);

// What the related-news search looks for: the mission's name as given, else the part of the
// launch's name after its last "|" (the whole name without one), trimmed.
QString relatedNewsQuery(const Launch &launch);

// "источник" for exactly one link, "источников" for any other count.
QString sourcesCaption(qsizetype count);

// The links listed under the main card: every one after the first, at most five. The
// first is skipped even when another link is the main one.
QList<VidUrl> otherVideos(const QList<VidUrl> &videos);

// Who shows the video: its publisher, else its source, else "внешний плеер".
QString videoSourceName(const VidUrl &video);
// «Открыть трансляцию • SpaceX».
QString openVideoLabel(const VidUrl &video);
// A row of the other links: the title, else the publisher, else the address.
QString otherVideoLabel(const VidUrl &video);

// Under the provider's name: "Трансляция: {publisher}" or "Официальная трансляция".
QString broadcasterLine(const Launch &launch);
// The primary video's description, else the mission's; empty when neither has one.
QString broadcastDescription(const Launch &launch);

// The first stat: when the broadcast starts (the video's start time, else the launch's NET).
struct StartStat
{
    QString value;
    QString caption;
};
StartStat startStat(const Launch &launch, bool useUtc);

} // namespace WebcastTexts
