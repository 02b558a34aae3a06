#pragma once

#include "features/notifications/data/reminder_facility.h"

// The gallery's reminder facility: none. Pictures never schedule anything on
// the machine they are rendered on.
class NoReminderFacility : public ReminderFacility
{
public:
    QFuture<ReminderAvailability> initialize(const ReminderIdentity &) override
    {
        return QtFuture::makeReadyFuture(ReminderAvailability{false, QStringLiteral("галерея")});
    }
    QFuture<void> schedule(const QList<Reminder> &, ReminderDelivery) override { return QtFuture::makeReadyFuture(); }
    QFuture<void> cancel(int) override { return QtFuture::makeReadyFuture(); }
    QFuture<void> cancelAll() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> showNow(const DesktopNotice &) override { return QtFuture::makeReadyFuture(); }
    QFuture<void> setRefreshSchedule(const RefreshSchedule &) override { return QtFuture::makeReadyFuture(); }
};
