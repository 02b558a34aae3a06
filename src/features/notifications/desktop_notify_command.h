#pragma once

#include "features/notifications/reminder_facility.h"

#include <QStringList>

// The argument vector that shows `reminder` through the desktop's notification service
// (org.freedesktop.Notifications on the user's session bus), run by `busctlPath`.
QStringList desktopNotifyCommand(const QString &busctlPath, const ReminderIdentity &identity,
                                 const Reminder &reminder);
