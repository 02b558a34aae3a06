#include "features/launches/presentation/detail_views_qml.h"

#include "core/utils/dates.h"
#include "features/launches/presentation/link_chip_text.h"

QString DetailViews::linkChipText(const QString &url, const QString &label) const
{
    return ::linkChipText(url, label);
}

QString DetailViews::fullDate(const QDateTime &instant, bool utc) const
{
    return instant.isValid() ? Dates::full(instant, utc) : QString();
}

QVariantList DetailViews::timelineRows(const QVariantList &events) const
{
    QList<TimelineEvent> records;
    records.reserve(events.size());
    for (const QVariant &event : events) {
        if (event.canConvert<TimelineEvent>())
            records.append(event.value<TimelineEvent>());
    }
    QVariantList rows;
    rows.reserve(records.size());
    for (const TimelineEntry &row : LaunchTimelineRows::rows(records))
        rows.append(QVariant::fromValue(row));
    return rows;
}

DetailViews::Note DetailViews::timelineNote(int eventCount, bool synthetic) const
{
    return Note(int(LaunchTimelineRows::note(eventCount, synthetic)));
}

int DetailViews::timelineNoteEnterDelay(int eventCount) const
{
    return LaunchTimelineRows::noteEnterDelay(eventCount);
}
