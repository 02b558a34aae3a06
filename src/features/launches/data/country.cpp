/*
 * Builds a country from its JSON object, or nothing when there is no object, and labels it by code
 * with the parsed name as fallback.
 */
#include "features/launches/data/country.h"

#include "core/utils/json_reader.h"
#include "features/launches/data/launch_labels.h"

using J = JsonReader;

std::optional<Country> Country::fromJson(const std::optional<QJsonObject> &json)
{
    if (!json)
        return std::nullopt;
    Country country;
    country.m_name = J::str(*json, u"name");
    country.m_alpha2Code = J::str(*json, u"alpha_2_code");
    return country;
}

QString Country::label() const
{
    return countryLabel(m_alpha2Code, m_name);
}
