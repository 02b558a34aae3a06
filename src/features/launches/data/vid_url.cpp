#include "features/launches/data/vid_url.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"

#include <QUrl>
#include <QUrlQuery>

using J = JsonReader;

namespace {

// The video service's short-link, main and mobile hosts (after "www." is removed).
const QString youtubeShortHost = QStringLiteral("youtu.be");
const QString youtubeMainHost = QStringLiteral("youtube.com");
const QString youtubeMobileHost = QStringLiteral("m.youtube.com");

// The percent-decoded segments of the address's path; "/a//b" has three, "" and "/" none.
QStringList pathSegments(const QUrl &url)
{
    QString path = url.path(QUrl::FullyEncoded);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (path.isEmpty())
        return {};
    QStringList segments = path.split(QLatin1Char('/'));
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    return segments;
}

} // namespace

VidUrl VidUrl::fromJson(const QJsonObject &json)
{
    VidUrl video;
    video.m_url = J::str(json, u"url");
    video.m_priority = J::intOf(json, u"priority");
    video.m_title = J::strOrNull(json, u"title");
    video.m_description = J::strOrNull(json, u"description");
    video.m_publisher = J::strOrNull(json, u"publisher");
    video.m_source = J::strOrNull(json, u"source");
    video.m_featureImage = J::strOrNull(json, u"feature_image");
    video.m_startTime = J::dateOrNull(json, u"start_time");
    return video;
}

QVariant VidUrl::titleForQml() const { return variantOf(m_title); }
QVariant VidUrl::descriptionForQml() const { return variantOf(m_description); }
QVariant VidUrl::publisherForQml() const { return variantOf(m_publisher); }
QVariant VidUrl::sourceForQml() const { return variantOf(m_source); }
QVariant VidUrl::featureImageForQml() const { return variantOf(m_featureImage); }
QVariant VidUrl::startTimeForQml() const { return variantOf(m_startTime); }
QVariant VidUrl::youtubeIdForQml() const { return variantOf(youtubeId()); }

std::optional<QString> VidUrl::youtubeId() const
{
    const QUrl url(m_url);
    if (!url.isValid())
        return std::nullopt;
    QString host = url.host();
    const qsizetype www = host.indexOf(QLatin1String("www."));
    if (www >= 0)
        host.remove(www, 4);
    const QStringList segments = pathSegments(url);
    if (host == youtubeShortHost) {
        if (segments.isEmpty())
            return std::nullopt;
        return segments.first();
    }
    if (host == youtubeMainHost || host == youtubeMobileHost) {
        const QString v = QUrlQuery(url).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
        if (!v.isEmpty())
            return v;
        static const QStringList idPrefixes{QStringLiteral("live"), QStringLiteral("embed"),
                                            QStringLiteral("shorts")};
        if (segments.size() >= 2 && idPrefixes.contains(segments.first()))
            return segments.at(1);
    }
    return std::nullopt;
}
