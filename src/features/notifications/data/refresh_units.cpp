#include "features/notifications/data/refresh_units.h"

#include "features/notifications/data/reminder_units.h"

namespace {
const QString _name = QStringLiteral("lumavere-refresh");
const QString _description = QStringLiteral("Description=Lumavere: проверка отслеживаемых запусков\n");
} // namespace

namespace RefreshUnits {

QString timerFileName()
{
    return _name + QStringLiteral(".timer");
}

QString serviceFileName()
{
    return _name + QStringLiteral(".service");
}

QString timerUnit(const RefreshSchedule &schedule)
{
    QString text = QStringLiteral("[Unit]\n") + _description + QStringLiteral("\n[Timer]\n");
    text += QStringLiteral("OnCalendar=*-*-* 00/%1:00:00 UTC\n").arg(schedule.everyHours);
    if (schedule.alsoAt.isValid())
        text += QStringLiteral("OnCalendar=%1\n").arg(ReminderUnits::calendarInstant(schedule.alsoAt));
    // A check missed while the machine was off runs at the next login; the check itself keeps
    // to its hourly budget.
    text += QStringLiteral("Persistent=true\nAccuracySec=1min\n");
    text += QStringLiteral("\n[Install]\nWantedBy=timers.target\n");
    return text;
}

QString serviceUnit(const QStringList &command)
{
    return QStringLiteral("[Unit]\n") + _description + QStringLiteral("\n[Service]\nType=oneshot\n")
        + ReminderUnits::execLine(QStringLiteral("ExecStart="), command);
}

} // namespace RefreshUnits
