#include "features/launches/data/rocket.h"

#include "core/utils/variants.h"
#include "features/launches/data/record_json.h"

Rocket Rocket::fromJson(const std::optional<QJsonObject> &json)
{
    Rocket rocket;
    if (!json)
        return rocket;
    rocket.m_configuration = RecordJson::recordOf<RocketConfiguration>(*json, u"configuration");
    rocket.m_launcherStages = RecordJson::recordsOf<LauncherStage>(*json, u"launcher_stage");
    rocket.m_payloads = RecordJson::recordsOf<PayloadFlight>(*json, u"payloads");
    return rocket;
}

QVariant Rocket::configurationForQml() const { return variantOf(m_configuration); }
QVariantList Rocket::launcherStagesForQml() const { return variantListOf(m_launcherStages); }
QVariantList Rocket::payloadsForQml() const { return variantListOf(m_payloads); }
