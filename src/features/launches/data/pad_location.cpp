#include "features/launches/data/pad_location.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"

using J = JsonReader;

PadLocation PadLocation::fromJson(const QJsonObject &json)
{
    PadLocation location;
    location.m_name = J::str(json, u"name");
    location.m_country = Country::fromJson(J::obj(json, u"country"));
    return location;
}

QVariant PadLocation::countryForQml() const { return variantOf(m_country); }

QString PadLocation::shortName() const
{
    QStringList parts = m_name.split(QLatin1Char(','));
    if (parts.size() < 2)
        return m_name;
    parts.removeLast();
    return parts.join(QLatin1Char(',')).trimmed();
}
