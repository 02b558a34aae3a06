#include "features/launches/data/rocket_configuration.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"

using J = JsonReader;

RocketConfiguration RocketConfiguration::fromJson(const QJsonObject &json)
{
    RocketConfiguration configuration;
    configuration.m_fullName = J::strOrNull(json, u"full_name").value_or(J::str(json, u"name"));
    const QList<QJsonObject> families = J::objList(json, u"families");
    if (!families.isEmpty())
        configuration.m_family = J::strOrNull(families.first(), u"name");
    configuration.m_description = J::strOrNull(json, u"description");
    configuration.m_image = ImageRef::fromJson(J::obj(json, u"image"));
    configuration.m_reusable = J::boolOf(json, u"reusable");
    configuration.m_length = J::doubleOrNull(json, u"length");
    configuration.m_diameter = J::doubleOrNull(json, u"diameter");
    configuration.m_launchMass = J::doubleOrNull(json, u"launch_mass");
    configuration.m_leoCapacity = J::doubleOrNull(json, u"leo_capacity");
    configuration.m_gtoCapacity = J::doubleOrNull(json, u"gto_capacity");
    configuration.m_toThrust = J::doubleOrNull(json, u"to_thrust");
    configuration.m_launchCost = J::intOrNull(json, u"launch_cost");
    configuration.m_maidenFlight = J::strOrNull(json, u"maiden_flight");
    configuration.m_totalLaunchCount = J::intOrNull(json, u"total_launch_count");
    configuration.m_successfulLaunches = J::intOrNull(json, u"successful_launches");
    return configuration;
}

QVariant RocketConfiguration::familyForQml() const { return variantOf(m_family); }
QVariant RocketConfiguration::descriptionForQml() const { return variantOf(m_description); }
QVariant RocketConfiguration::imageForQml() const { return variantOf(m_image); }
QVariant RocketConfiguration::lengthForQml() const { return variantOf(m_length); }
QVariant RocketConfiguration::diameterForQml() const { return variantOf(m_diameter); }
QVariant RocketConfiguration::launchMassForQml() const { return variantOf(m_launchMass); }
QVariant RocketConfiguration::leoCapacityForQml() const { return variantOf(m_leoCapacity); }
QVariant RocketConfiguration::gtoCapacityForQml() const { return variantOf(m_gtoCapacity); }
QVariant RocketConfiguration::toThrustForQml() const { return variantOf(m_toThrust); }
QVariant RocketConfiguration::launchCostForQml() const { return variantOf(m_launchCost); }
QVariant RocketConfiguration::maidenFlightForQml() const { return variantOf(m_maidenFlight); }
QVariant RocketConfiguration::totalLaunchCountForQml() const { return variantOf(m_totalLaunchCount); }
QVariant RocketConfiguration::successfulLaunchesForQml() const { return variantOf(m_successfulLaunches); }
