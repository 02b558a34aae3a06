/*
 * Turns an optional JSON object into a launch status, settling the kind first because the choice
 * of name depends on it.
 */
#include "features/launches/data/launch_status.h"

#include "core/utils/json_reader.h"
#include "features/launches/data/launch_labels.h"

using J = JsonReader;

LaunchStatus::LaunchStatus() : m_kind(Kind::Unknown), m_name(QStringLiteral("Неизвестно")) {}

LaunchStatus LaunchStatus::fromJson(const std::optional<QJsonObject> &json)
{
    LaunchStatus status;
    if (!json)
        return status;
    status.m_kind = launchStatusKindOf(J::str(*json, u"abbrev"));
    // The JSON name is read only for Unknown; a recognised kind is named by launchStatusName.
    status.m_name = status.m_kind == Kind::Unknown ? J::str(*json, u"name", QStringLiteral("Неизвестно"))
                                                   : launchStatusName(status.m_kind);
    status.m_description = J::str(*json, u"description");
    return status;
}
