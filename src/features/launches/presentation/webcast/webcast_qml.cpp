#include "features/launches/presentation/webcast/webcast_qml.h"

#include "features/launches/presentation/webcast/webcast_texts.h"

#include <QVariantMap>

Webcast::Marker Webcast::headerMarker(const Launch &launch, const QDateTime &now) const
{
    switch (WebcastTexts::headerMarker(launch, now)) {
    case WebcastTexts::Marker::Live:
        return LiveMarker;
    case WebcastTexts::Marker::Countdown:
        return CountdownMarker;
    case WebcastTexts::Marker::Recording:
        break;
    }
    return RecordingMarker;
}

QString Webcast::relatedNewsQuery(const Launch &launch) const
{
    return WebcastTexts::relatedNewsQuery(launch);
}

QString Webcast::sourcesCaption(int count) const
{
    return WebcastTexts::sourcesCaption(count);
}

QVariantList Webcast::otherVideoRows(const Launch &launch) const
{
    QVariantList rows;
    for (const VidUrl &video : WebcastTexts::otherVideos(launch.vidUrls()))
        rows.append(QVariantMap{{QStringLiteral("url"), video.url()},
                                {QStringLiteral("label"), WebcastTexts::otherVideoLabel(video)}});
    return rows;
}

QString Webcast::openVideoLabel(const QVariant &video) const
{
    return WebcastTexts::openVideoLabel(video.value<VidUrl>());
}

QString Webcast::broadcasterLine(const Launch &launch) const
{
    return WebcastTexts::broadcasterLine(launch);
}

QString Webcast::broadcastDescription(const Launch &launch) const
{
    return WebcastTexts::broadcastDescription(launch);
}

QString Webcast::startStatValue(const Launch &launch, bool useUtc) const
{
    return WebcastTexts::startStat(launch, useUtc).value;
}

QString Webcast::startStatCaption(const Launch &launch, bool useUtc) const
{
    return WebcastTexts::startStat(launch, useUtc).caption;
}
