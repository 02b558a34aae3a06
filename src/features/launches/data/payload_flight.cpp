#include "features/launches/data/payload_flight.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"
#include "features/launches/data/record_json.h"

using J = JsonReader;

PayloadFlight PayloadFlight::fromJson(const QJsonObject &json)
{
    PayloadFlight flight;
    const QJsonObject payload = J::obj(json, u"payload").value_or(QJsonObject());
    flight.m_name = J::str(payload, u"name");
    const auto type = J::obj(payload, u"type");
    flight.m_type = type ? J::str(*type, u"name") : J::str(payload, u"type");
    flight.m_description = J::strOrNull(payload, u"description");
    flight.m_manufacturer = RecordJson::nestedStrOrNull(payload, u"manufacturer", u"name");
    flight.m_destination = J::strOrNull(json, u"destination");
    flight.m_mass = J::doubleOrNull(payload, u"mass");
    flight.m_amount = J::intOrNull(json, u"amount");
    flight.m_image = ImageRef::fromJson(J::obj(payload, u"image"));
    return flight;
}

QVariant PayloadFlight::descriptionForQml() const { return variantOf(m_description); }
QVariant PayloadFlight::manufacturerForQml() const { return variantOf(m_manufacturer); }
QVariant PayloadFlight::destinationForQml() const { return variantOf(m_destination); }
QVariant PayloadFlight::massForQml() const { return variantOf(m_mass); }
QVariant PayloadFlight::amountForQml() const { return variantOf(m_amount); }
QVariant PayloadFlight::imageForQml() const { return variantOf(m_image); }
