#include "features/subscriptions/data/subscribed_launch.h"

#include "core/utils/iso_date_time.h"
#include "core/utils/json_reader.h"
#include "core/utils/variants.h"
#include "features/launches/data/launch.h"
#include "core/utils/json_text.h"

SubscribedLaunch SubscribedLaunch::fromLaunch(const Launch &launch)
{
    SubscribedLaunch snapshot;
    snapshot.id = launch.id();
    snapshot.title = launch.displayTitle();
    snapshot.net = launch.net().toUTC();
    if (const std::optional<ImageRef> image = launch.image())
        snapshot.imageUrl = image->thumbnailUrl();
    if (const std::optional<Pad> pad = launch.pad())
        snapshot.place = pad->shortPlace();
    return snapshot;
}

std::optional<SubscribedLaunch> SubscribedLaunch::fromJson(const QJsonObject &json)
{
    const std::optional<QString> id = JsonReader::strOrNull(json, u"id");
    const std::optional<QDateTime> net = JsonReader::dateOrNull(json, u"net");
    if (!id || !net)
        return std::nullopt;
    SubscribedLaunch snapshot;
    snapshot.id = *id;
    snapshot.title = JsonReader::str(json, u"title");
    snapshot.net = *net;
    snapshot.imageUrl = JsonReader::strOrNull(json, u"imageUrl");
    snapshot.place = JsonReader::strOrNull(json, u"place");
    return snapshot;
}

QByteArray SubscribedLaunch::toJson() const
{
    return "{\"id\":" + JsonText::of(id) + ",\"title\":" + JsonText::of(title) + ",\"net\":" + JsonText::of(isoDateTimeText(net))
        + ",\"imageUrl\":" + JsonText::ofNullable(imageUrl) + ",\"place\":" + JsonText::ofNullable(place) + '}';
}

QVariant SubscribedLaunch::imageUrlForQml() const
{
    return variantOf(imageUrl);
}

QVariant SubscribedLaunch::placeForQml() const
{
    return variantOf(place);
}
