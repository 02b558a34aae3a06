#include "features/launches/presentation/launch_timeline_rows.h"

namespace LaunchTimelineRows {

QList<TimelineEntry> rows(const QList<TimelineEvent> &events)
{
    QList<TimelineEntry> result;
    result.reserve(events.size());
    for (qsizetype i = 0; i < events.size(); ++i) {
        TimelineEntry row;
        row.event = events.at(i);
        row.isFirst = i == 0;
        row.isLast = i == events.size() - 1;
        row.isLiftoff = row.event.offset().count() == 0;
        row.enterDelay = int(i) * kEnterStepMs;
        result.append(row);
    }
    return result;
}

TimelineNote note(qsizetype eventCount, bool synthetic)
{
    if (synthetic)
        return TimelineNote::Synthetic;
    return eventCount > 0 ? TimelineNote::Service : TimelineNote::None;
}

int noteEnterDelay(qsizetype eventCount)
{
    return int(eventCount) * kEnterStepMs;
}

} // namespace LaunchTimelineRows
