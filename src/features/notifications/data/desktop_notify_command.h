#pragma once

#include "features/notifications/data/reminder_facility.h"

#include <QStringList>

// The argument vector that shows `notice` through the desktop's notification service
// (org.freedesktop.Notifications on the user's session bus), run by `busctlPath`; the body goes
// out escaped for the server's markup, the title as it is.
QStringList desktopNotifyCommand(const QString &busctlPath, const ReminderIdentity &identity,
                                 const DesktopNotice &notice);
