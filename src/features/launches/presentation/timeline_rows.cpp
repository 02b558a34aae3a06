#include "features/launches/presentation/timeline_rows.h"

#include "features/launches/presentation/launch_timeline_rows.h"

void TimelineRows::setEvents(const QVariantList &events)
{
    m_events = events;
    QList<TimelineEvent> records;
    records.reserve(events.size());
    for (const QVariant &event : events) {
        if (event.canConvert<TimelineEvent>())
            records.append(event.value<TimelineEvent>());
    }
    m_rows.clear();
    m_rows.reserve(records.size());
    for (const TimelineEntry &row : LaunchTimelineRows::rows(records))
        m_rows.append(QVariant::fromValue(row));
    emit rowsChanged();
}

void TimelineRows::setSynthetic(bool synthetic)
{
    if (m_synthetic == synthetic)
        return;
    m_synthetic = synthetic;
    emit rowsChanged();
}

TimelineRows::Note TimelineRows::note() const
{
    switch (LaunchTimelineRows::note(m_rows.size(), m_synthetic)) {
    case TimelineNote::Synthetic:
        return SyntheticNote;
    case TimelineNote::Service:
        return ServiceNote;
    case TimelineNote::None:
        break;
    }
    return NoNote;
}

int TimelineRows::noteEnterDelay() const
{
    return LaunchTimelineRows::noteEnterDelay(m_rows.size());
}
