#include "features/launches/data/timeline_event.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"
#include "features/launches/data/launch_labels.h"

using J = JsonReader;

TimelineEvent::TimelineEvent(Dates::Duration offset, const QString &abbrev, const QString &label)
    : m_offset(offset), m_abbrev(abbrev), m_label(label)
{
}

std::optional<TimelineEvent> TimelineEvent::fromJson(const QJsonObject &json)
{
    const auto offset = Dates::parseIsoDuration(J::strOrNull(json, u"relative_time"));
    if (!offset)
        return std::nullopt;
    const QJsonObject type = J::obj(json, u"type").value_or(QJsonObject());
    TimelineEvent event(*offset, J::str(type, u"abbrev"), QString());
    event.m_label = timelineLabel(event.m_abbrev, J::str(type, u"description"));
    event.m_description = J::strOrNull(type, u"description");
    return event;
}

QVariant TimelineEvent::descriptionForQml() const { return variantOf(m_description); }

QString TimelineEvent::tLabel() const
{
    return Dates::tOffset(m_offset);
}
