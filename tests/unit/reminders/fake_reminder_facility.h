/*
 * Hands back futures that are already finished, so a test can check results without waiting. The
 * log keeps the order of schedule, cancel and cancelAll calls, while scheduled and pending change
 * only for requests that succeed. A test fills availability and scheduleOutcomes before making the
 * calls that read them.
 */
#pragma once

#include "features/notifications/reminder_facility.h"

#include <QPromise>
#include <QStringList>

#include <stdexcept>

// Records every request as one line and answers at once; failures can be queued.
class FakeReminderFacility : public ReminderFacility
{
public:
    struct Scheduled
    {
        Reminder reminder;
        ReminderDelivery delivery;
    };

    ReminderAvailability availability{true, QString()};
    int initializeCalls = 0;
    ReminderIdentity identity;
    QList<Scheduled> scheduled;
    QStringList log;
    // Each schedule request takes the next entry: "platform:<code>", "other" or "" (success).
    QStringList scheduleOutcomes;
    QMap<int, Reminder> pending;

    QFuture<ReminderAvailability> initialize(const ReminderIdentity &id) override
    {
        // initialize adds nothing to log; this counter is its trace, and identity holds the latest
        // value passed.
        ++initializeCalls;
        identity = id;
        return QtFuture::makeReadyFuture(availability);
    }

    QFuture<void> schedule(const Reminder &reminder, ReminderDelivery delivery) override
    {
        // An empty queue means success: with {"", "other"} the first request succeeds, the second
        // fails and a third succeeds.
        const QString outcome = scheduleOutcomes.isEmpty() ? QString() : scheduleOutcomes.takeFirst();
        log << QStringLiteral("schedule %1 %2").arg(reminder.id).arg(delivery == ReminderDelivery::Exact ? "exact" : "inexact");
        // "platform:" has nine characters, so "platform:x1" carries "x1" into the error.
        if (outcome.startsWith(QLatin1String("platform:")))
            return failed(std::make_exception_ptr(ReminderPlatformError(outcome.mid(9))));
        if (outcome == QLatin1String("other"))
            return failed(std::make_exception_ptr(std::runtime_error("broken")));
        scheduled << Scheduled{reminder, delivery};
        // A repeated id replaces the pending reminder, while scheduled keeps both.
        pending.insert(reminder.id, reminder);
        return QtFuture::makeReadyFuture();
    }

    QFuture<void> cancel(int id) override
    {
        log << QStringLiteral("cancel %1").arg(id);
        pending.remove(id);
        return QtFuture::makeReadyFuture();
    }

    QFuture<void> cancelAll() override
    {
        log << QStringLiteral("cancelAll");
        pending.clear();
        return QtFuture::makeReadyFuture();
    }

private:
    static QFuture<void> failed(std::exception_ptr error)
    {
        QPromise<void> promise;
        promise.start();
        promise.setException(error);
        promise.finish();
        return promise.future();
    }
};
