#include "features/launches/data/agency.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"
#include "features/launches/data/launch_labels.h"

using J = JsonReader;

Agency Agency::fromJson(const QJsonObject &json)
{
    Agency agency;
    agency.m_id = J::intOf(json, u"id");
    agency.m_name = J::str(json, u"name");
    agency.m_abbrev = J::str(json, u"abbrev");
    const auto type = J::obj(json, u"type");
    agency.m_type = type ? J::str(*type, u"name") : QString();
    agency.m_description = J::strOrNull(json, u"description");
    for (const QJsonObject &country : J::objList(json, u"country")) {
        if (const auto read = Country::fromJson(country))
            agency.m_countries.append(*read);
    }
    agency.m_logo = ImageRef::fromJson(J::obj(json, u"logo"));
    if (!agency.m_logo)
        agency.m_logo = ImageRef::fromJson(J::obj(json, u"social_logo"));
    agency.m_totalLaunchCount = J::intOrNull(json, u"total_launch_count");
    agency.m_successfulLaunches = J::intOrNull(json, u"successful_launches");
    agency.m_pendingLaunches = J::intOrNull(json, u"pending_launches");
    agency.m_foundingYear = J::intOrNull(json, u"founding_year");
    agency.m_infoUrl = J::strOrNull(json, u"info_url");
    agency.m_wikiUrl = J::strOrNull(json, u"wiki_url");
    agency.m_launchers = J::strOrNull(json, u"launchers");
    agency.m_spacecraft = J::strOrNull(json, u"spacecraft");
    return agency;
}

QVariant Agency::descriptionForQml() const { return variantOf(m_description); }
QVariantList Agency::countriesForQml() const { return variantListOf(m_countries); }
QVariant Agency::logoForQml() const { return variantOf(m_logo); }
QVariant Agency::totalLaunchCountForQml() const { return variantOf(m_totalLaunchCount); }
QVariant Agency::successfulLaunchesForQml() const { return variantOf(m_successfulLaunches); }
QVariant Agency::pendingLaunchesForQml() const { return variantOf(m_pendingLaunches); }
QVariant Agency::foundingYearForQml() const { return variantOf(m_foundingYear); }
QVariant Agency::infoUrlForQml() const { return variantOf(m_infoUrl); }
QVariant Agency::wikiUrlForQml() const { return variantOf(m_wikiUrl); }
QVariant Agency::launchersForQml() const { return variantOf(m_launchers); }
QVariant Agency::spacecraftForQml() const { return variantOf(m_spacecraft); }

QString Agency::shortName() const
{
    return agencyShortName(m_abbrev, m_name);
}

QString Agency::displayName() const
{
    return agencyDisplayName(m_abbrev, m_name);
}

QString Agency::typeLabel() const
{
    return agencyTypeLabel(m_type);
}
