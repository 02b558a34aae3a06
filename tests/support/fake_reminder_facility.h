/*
 * Answers reminder requests in memory, returning a future at once while the effect waits for a
 * zero timer. Apart from initialize, which has its own timer, the requests pass through later(),
 * which runs the effect and turns an exception into a failed future. Tests set the outcomes before
 * a call and must let the event loop run before reading pending, scheduled or shown.
 */
#pragma once

#include "features/notifications/data/reminder_facility.h"

#include <QPromise>
#include <QStringList>
#include <QTimer>

#include <functional>

#include <stdexcept>

// Records every request as one line when the request is made, and carries it out one
// event-loop turn later, in request order, as the real facility does on its worker thread.
// Failures can be queued.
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
    bool failNextInitialize = false;
    ReminderIdentity identity;
    // A history of successful requests: cancelling removes nothing here, and scheduling an id
    // twice leaves two entries.
    QList<Scheduled> scheduled;
    QStringList log;
    // Each schedule request takes the next entry: "platform:<code>", "other" or "" (success).
    QStringList scheduleOutcomes;
    // Keyed by id, so scheduling an id again replaces its reminder.
    QMap<int, Reminder> pending;
    QList<DesktopNotice> shown;
    RefreshSchedule refreshSchedule;
    // Called as each schedule request is made, after it is queued and before it is carried out.
    std::function<void(const QList<Reminder> &)> onScheduleRequest;

    QFuture<ReminderAvailability> initialize(const ReminderIdentity &id) override
    {
        ++initializeCalls;
        identity = id;
        auto promise = std::make_shared<QPromise<ReminderAvailability>>();
        promise->start();
        // The answer and the failure flag are captured at the call, so later changes to
        // availability do not reach it. The exchange clears the flag, so just one call fails.
        QTimer::singleShot(0, [promise, answer = availability, fail = std::exchange(failNextInitialize, false)] {
            if (fail)
                promise->setException(std::make_exception_ptr(std::runtime_error("no facility yet")));
            else
                promise->addResult(answer);
            promise->finish();
        });
        return promise->future();
    }

    QFuture<void> schedule(const QList<Reminder> &reminders, ReminderDelivery delivery) override
    {
        // Taken at the call, so outcomes match requests in order: with "" and "other" queued, the
        // first request succeeds and the second fails. One entry covers the whole list of
        // reminders.
        const QString outcome = scheduleOutcomes.isEmpty() ? QString() : scheduleOutcomes.takeFirst();
        QStringList ids;
        for (const Reminder &reminder : reminders)
            ids << QString::number(reminder.id);
        // Ids 7 and 9 with exact delivery give "schedule 7 9 exact".
        log << QStringLiteral("schedule %1 %2").arg(ids.join(QLatin1Char(' ')), delivery == ReminderDelivery::Exact ? "exact" : "inexact");
        QFuture<void> done = later([this, reminders, delivery, outcome] {
            // Failures are thrown before the loop, so a failed request adds no reminder. mid(9)
            // drops the prefix: "platform:busy" gives the code "busy".
            if (outcome.startsWith(QLatin1String("platform:")))
                throw ReminderPlatformError(outcome.mid(9));
            if (outcome == QLatin1String("other"))
                throw std::runtime_error("broken");
            for (const Reminder &reminder : reminders) {
                scheduled << Scheduled{reminder, delivery};
                pending.insert(reminder.id, reminder);
            }
        });
        if (onScheduleRequest)
            onScheduleRequest(reminders);
        return done;
    }

    QFuture<void> cancel(int id) override
    {
        log << QStringLiteral("cancel %1").arg(id);
        return later([this, id] { pending.remove(id); });
    }

    QFuture<void> cancelAll() override
    {
        log << QStringLiteral("cancelAll");
        return later([this] { pending.clear(); });
    }

    QFuture<void> showNow(const DesktopNotice &notice) override
    {
        log << QStringLiteral("show %1").arg(notice.title);
        return later([this, notice] { shown << notice; });
    }

    QFuture<void> setRefreshSchedule(const RefreshSchedule &schedule) override
    {
        return later([this, schedule] { refreshSchedule = schedule; });
    }

private:
    // The effects capture this, so the facility must outlive the timers it has started.
    static QFuture<void> later(std::function<void()> effect)
    {
        // QPromise cannot be copied, so the timer's lambda shares it, which also keeps it alive
        // until the timer fires.
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        QTimer::singleShot(0, [promise, effect] {
            try {
                effect();
            } catch (...) {
                promise->setException(std::current_exception());
            }
            // Reached after a failure too, so the future finishes either way.
            promise->finish();
        });
        return promise->future();
    }
};
