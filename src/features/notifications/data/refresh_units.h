#pragma once

#include "features/notifications/data/reminder_facility.h"

#include <QStringList>

// The pair of user systemd unit files that checks the followed launches while no window runs:
// a repeating timer and a oneshot service that runs the program's console check.
namespace RefreshUnits {

// "lumavere-refresh.timer" and "lumavere-refresh.service".
QString timerFileName();
QString serviceFileName();

// `schedule` must be active.
QString timerUnit(const RefreshSchedule &schedule);
// `command` is the argument vector of the check, its first element an absolute path.
QString serviceUnit(const QStringList &command);

} // namespace RefreshUnits
