/*
 * Parses one launch update from JSON and wraps its optional fields in QVariant for the QML
 * getters.
 */
#include "features/launches/data/launch_update.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"

using J = JsonReader;

LaunchUpdate LaunchUpdate::fromJson(const QJsonObject &json)
{
    LaunchUpdate update;
    update.m_comment = J::str(json, u"comment");
    update.m_createdBy = J::str(json, u"created_by");
    // This field and the two below can end up as empty optionals, unlike the plain strings above.
    update.m_createdOn = J::dateOrNull(json, u"created_on");
    update.m_infoUrl = J::strOrNull(json, u"info_url");
    update.m_profileImage = J::strOrNull(json, u"profile_image");
    return update;
}

QVariant LaunchUpdate::createdOnForQml() const { return variantOf(m_createdOn); }
QVariant LaunchUpdate::infoUrlForQml() const { return variantOf(m_infoUrl); }
QVariant LaunchUpdate::profileImageForQml() const { return variantOf(m_profileImage); }
