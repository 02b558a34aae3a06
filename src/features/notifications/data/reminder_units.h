#pragma once

#include "features/notifications/data/reminder_facility.h"

#include <QStringList>

#include <optional>

// The pair of user systemd unit files that holds one reminder: a timer firing once at the
// reminder's instant and a oneshot service that shows the notification.
namespace ReminderUnits {

// "lumavere-reminder-<id>"; every file of the application's reminders starts with this prefix.
QString unitName(int id);
QString timerFileName(int id);
QString serviceFileName(int id);
// The reminder id of one of the application's unit files; none for any other file name.
std::optional<int> reminderIdOf(const QString &fileName);

QString timerUnit(const Reminder &reminder, ReminderDelivery delivery);
// `command` is the argument vector of the notification, its first element an absolute path; it
// runs only while the reminder's launch is still ahead (see liftOffCondition).
QString serviceUnit(const Reminder &reminder, const QStringList &command, const QString &shellPath);
// The lift-off instant a service unit of ours was written with; none for any other text.
std::optional<QDateTime> liftOffOf(const QString &serviceUnitText);

// An argument vector that succeeds only while the clock (`date`) is before `liftOff`, whole
// seconds. It carries no text from outside, only the instant.
QStringList liftOffCondition(const QString &shellPath, const QDateTime &liftOff);

// One word of an ExecStart= line that systemd reads back as exactly `argument`.
QString execArgument(const QString &argument);
// "<key><word> <word>…\n": an Exec…= line that runs exactly `command`.
QString execLine(const QString &key, const QStringList &command);
// An OnCalendar= value naming one absolute instant.
QString calendarInstant(const QDateTime &at);

} // namespace ReminderUnits
