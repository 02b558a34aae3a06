/*
 * Reads a launcher stage from JSON whose data is spread over the top level and the nested launcher
 * and landing objects. Either nested object may be absent without the parse failing.
 */
#include "features/launches/data/launcher_stage.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"
#include "features/launches/data/record_json.h"

using J = JsonReader;

LauncherStage LauncherStage::fromJson(const QJsonObject &json)
{
    LauncherStage stage;
    const auto launcher = J::obj(json, u"launcher");
    // Without a launcher object the serial number is a null QString, which also tests as empty.
    stage.m_serialNumber = launcher ? J::str(*launcher, u"serial_number") : QString();
    stage.m_reused = J::boolOf(json, u"reused");
    stage.m_flightNumber = J::intOrNull(json, u"launcher_flight_number");
    // With no landing object the three landing fields stay empty optionals.
    if (const auto landing = J::obj(json, u"landing")) {
        // The service has sent the landing place both as "landing_location" and as "location".
        stage.m_landingLocation = RecordJson::nestedStrOrNull(*landing, u"landing_location", u"name");
        // Tried only when the first key gave no name, so landing_location wins if both are
        // present.
        if (!stage.m_landingLocation)
            stage.m_landingLocation = RecordJson::nestedStrOrNull(*landing, u"location", u"name");
        stage.m_landingType = RecordJson::nestedStrOrNull(*landing, u"type", u"name");
        stage.m_landingSuccess = RecordJson::boolOrNull(*landing, u"success");
    }
    return stage;
}

QVariant LauncherStage::flightNumberForQml() const { return variantOf(m_flightNumber); }
QVariant LauncherStage::landingLocationForQml() const { return variantOf(m_landingLocation); }
QVariant LauncherStage::landingTypeForQml() const { return variantOf(m_landingType); }
QVariant LauncherStage::landingSuccessForQml() const { return variantOf(m_landingSuccess); }
