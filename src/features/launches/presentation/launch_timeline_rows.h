#pragma once

#include "features/launches/data/launch.h"

#include <QList>
#include <QObject>

// One row of the launch timeline: the event and where it sits.
class TimelineEntry
{
    Q_GADGET
    Q_PROPERTY(TimelineEvent event MEMBER event CONSTANT)
    Q_PROPERTY(bool isFirst MEMBER isFirst CONSTANT)
    Q_PROPERTY(bool isLast MEMBER isLast CONSTANT)
    Q_PROPERTY(bool isLiftoff MEMBER isLiftoff CONSTANT)
    Q_PROPERTY(int enterDelay MEMBER enterDelay CONSTANT)

public:
    TimelineEvent event;
    // The rail begins at the first dot and ends at the last.
    bool isFirst = false;
    bool isLast = false;
    // Lift-off itself (offset zero), not the present moment: the timeline never reads the clock.
    bool isLiftoff = false;
    // Milliseconds after the timeline appears that the row starts to enter.
    int enterDelay = 0;
};

// What follows the rows.
enum class TimelineNote {
    None,
    // Made up from the launch window: the detailed timeline will come later.
    Synthetic,
    // Sent by the service: how to read the signs.
    Service,
};

namespace LaunchTimelineRows {

// Rows enter one after another, this far apart.
inline constexpr int kEnterStepMs = 70;

// One entry per event, in the given order (never sorted: a synthetic timeline keeps its
// fixed order even where that is not a time order).
QList<TimelineEntry> rows(const QList<TimelineEvent> &events);
// An empty timeline from the service shows no note; a synthetic one is never empty.
TimelineNote note(qsizetype eventCount, bool synthetic);
// The synthetic note appears just after the last row has started to enter.
int noteEnterDelay(qsizetype eventCount);

} // namespace LaunchTimelineRows
