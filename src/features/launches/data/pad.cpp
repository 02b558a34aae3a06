#include "features/launches/data/pad.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"
#include "features/launches/data/record_json.h"

using J = JsonReader;

Pad Pad::fromJson(const QJsonObject &json)
{
    Pad pad;
    pad.m_id = J::intOf(json, u"id");
    pad.m_name = J::str(json, u"name");
    pad.m_location = RecordJson::recordOf<PadLocation>(json, u"location");
    pad.m_image = ImageRef::fromJson(J::obj(json, u"image"));
    pad.m_mapUrl = J::strOrNull(json, u"map_url");
    pad.m_mapImage = J::strOrNull(json, u"map_image");
    pad.m_totalLaunchCount = J::intOrNull(json, u"total_launch_count");
    pad.m_country = Country::fromJson(J::obj(json, u"country"));
    return pad;
}

QVariant Pad::locationForQml() const { return variantOf(m_location); }
QVariant Pad::imageForQml() const { return variantOf(m_image); }
QVariant Pad::mapUrlForQml() const { return variantOf(m_mapUrl); }
QVariant Pad::mapImageForQml() const { return variantOf(m_mapImage); }
QVariant Pad::totalLaunchCountForQml() const { return variantOf(m_totalLaunchCount); }
QVariant Pad::countryForQml() const { return variantOf(m_country); }

QString Pad::shortPlace() const
{
    return m_location ? m_location->shortName() : m_name;
}
