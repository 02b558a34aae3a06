/*
 * Builds a mission from JSON, flattening the nested orbit object into two optional strings and the
 * agencies array into a list of Agency records. The remaining functions adapt those fields for
 * display in QML.
 */
#include "features/launches/data/mission.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"
#include "features/launches/data/launch_labels.h"
#include "features/launches/data/record_json.h"

using J = JsonReader;

Mission Mission::fromJson(const QJsonObject &json)
{
    Mission mission;
    mission.m_name = J::str(json, u"name");
    mission.m_type = J::str(json, u"type");
    mission.m_description = J::strOrNull(json, u"description");
    // Name and abbreviation are looked up separately, so one can be set while the other is empty.
    mission.m_orbitName = RecordJson::nestedStrOrNull(json, u"orbit", u"name");
    mission.m_orbitAbbrev = RecordJson::nestedStrOrNull(json, u"orbit", u"abbrev");
    mission.m_agencies = RecordJson::recordsOf<Agency>(json, u"agencies");
    return mission;
}

QVariant Mission::descriptionForQml() const { return variantOf(m_description); }
QVariant Mission::orbitNameForQml() const { return variantOf(m_orbitName); }
QVariant Mission::orbitAbbrevForQml() const { return variantOf(m_orbitAbbrev); }
QVariantList Mission::agenciesForQml() const { return variantListOf(m_agencies); }

// Worked out from the raw type on each call, so no stored label can go stale.
QString Mission::typeLabel() const
{
    return missionTypeLabel(m_type);
}
