#pragma once

#include "features/launches/data/launch.h"
#include "features/launches/presentation/launch_timeline_rows.h"

#include <QtQml/qqmlregistration.h>

// The launch records as QML value types, so views can declare
// `property launch launch` and hand records back to C++.
struct LaunchForeign
{
    Q_GADGET
    QML_FOREIGN(Launch)
    QML_VALUE_TYPE(launch)
};

struct LaunchStatusForeign
{
    Q_GADGET
    QML_FOREIGN(LaunchStatus)
    QML_VALUE_TYPE(launchStatus)
};

struct ImageRefForeign
{
    Q_GADGET
    QML_FOREIGN(ImageRef)
    QML_VALUE_TYPE(imageRef)
};

struct AgencyForeign
{
    Q_GADGET
    QML_FOREIGN(Agency)
    QML_VALUE_TYPE(agency)
};

struct PadForeign
{
    Q_GADGET
    QML_FOREIGN(Pad)
    QML_VALUE_TYPE(pad)
};

struct PadLocationForeign
{
    Q_GADGET
    QML_FOREIGN(PadLocation)
    QML_VALUE_TYPE(padLocation)
};

struct MissionForeign
{
    Q_GADGET
    QML_FOREIGN(Mission)
    QML_VALUE_TYPE(mission)
};

struct RocketForeign
{
    Q_GADGET
    QML_FOREIGN(Rocket)
    QML_VALUE_TYPE(rocket)
};

struct TimelineEventForeign
{
    Q_GADGET
    QML_FOREIGN(TimelineEvent)
    QML_VALUE_TYPE(timelineEvent)
};

struct LaunchUpdateForeign
{
    Q_GADGET
    QML_FOREIGN(LaunchUpdate)
    QML_VALUE_TYPE(launchUpdate)
};

struct VidUrlForeign
{
    Q_GADGET
    QML_FOREIGN(VidUrl)
    QML_VALUE_TYPE(vidUrl)
};

struct TimelineEntryForeign
{
    Q_GADGET
    QML_FOREIGN(TimelineEntry)
    QML_VALUE_TYPE(timelineEntry)
};
