#include "features/launches/presentation/webcast/webcast_screen.h"

#include "core/qml/record_value.h"
#include "core/utils/dates.h"
#include "features/launches/presentation/launch_status_color.h"
#include "features/launches/presentation/webcast/webcast_texts.h"

#include <QVariantMap>

void WebcastScreen::setLaunch(const QVariant &launch)
{
    m_launchValue = launch;
    m_launch = recordFrom<Launch>(launch);
    emit textsChanged();
}

void WebcastScreen::setUseUtc(bool useUtc)
{
    if (m_useUtc == useUtc)
        return;
    m_useUtc = useUtc;
    emit textsChanged();
}

void WebcastScreen::setBuiltAt(const QDateTime &builtAt)
{
    if (m_builtAt == builtAt)
        return;
    m_builtAt = builtAt;
    emit textsChanged();
}

void WebcastScreen::setScheme(const AppColorScheme &scheme)
{
    if (m_scheme == scheme)
        return;
    m_scheme = scheme;
    emit textsChanged();
}

WebcastScreen::Marker WebcastScreen::marker() const
{
    if (!m_launch)
        return RecordingMarker;
    switch (WebcastTexts::headerMarker(*m_launch, m_builtAt)) {
    case WebcastTexts::Marker::Live:
        return LiveMarker;
    case WebcastTexts::Marker::Countdown:
        return CountdownMarker;
    case WebcastTexts::Marker::Recording:
        break;
    }
    return RecordingMarker;
}

QString WebcastScreen::startsIn() const
{
    return m_launch && m_builtAt.isValid() ? Dates::relative(m_launch->net(), m_builtAt) : QString();
}

QString WebcastScreen::relatedNewsQuery() const
{
    return m_launch ? WebcastTexts::relatedNewsQuery(*m_launch) : QString();
}

QString WebcastScreen::sourcesCaption() const
{
    return WebcastTexts::sourcesCaption(m_launch ? m_launch->vidUrls().size() : 0);
}

QVariantList WebcastScreen::otherVideoRows() const
{
    QVariantList rows;
    if (!m_launch)
        return rows;
    for (const VidUrl &video : WebcastTexts::otherVideos(m_launch->vidUrls()))
        rows.append(QVariantMap{{QStringLiteral("url"), video.url()},
                                {QStringLiteral("label"), WebcastTexts::otherVideoLabel(video)}});
    return rows;
}

QString WebcastScreen::openVideoLabel() const
{
    const auto video = m_launch ? m_launch->primaryVideo() : std::nullopt;
    return video ? WebcastTexts::openVideoLabel(*video) : QString();
}

QString WebcastScreen::broadcasterLine() const
{
    return m_launch ? WebcastTexts::broadcasterLine(*m_launch) : QString();
}

QString WebcastScreen::broadcastDescription() const
{
    return m_launch ? WebcastTexts::broadcastDescription(*m_launch) : QString();
}

QString WebcastScreen::startStatValue() const
{
    return m_launch ? WebcastTexts::startStat(*m_launch, m_useUtc).value : QString();
}

QString WebcastScreen::startStatCaption() const
{
    return m_launch ? WebcastTexts::startStat(*m_launch, m_useUtc).caption : QString();
}

QColor WebcastScreen::statusColor() const
{
    return m_launch ? launchStatusColor(m_launch->status().kind(), m_scheme) : QColor();
}
