#pragma once

#include <QDateTime>
#include <QException>
#include <QFuture>
#include <QString>

// Who the reminders come from, as the desktop is told.
struct ReminderIdentity
{
    QString appName;
    QString appUserModelId;
    QString activatorGuid;
};

// What the desktop shows: a summary line, a body, and the launch it is about.
struct DesktopNotice
{
    QString title;
    QString body;
    QString payload;
};

// One notification to be shown at an absolute instant, and never from its launch's lift-off on
// (a reminder missed while the machine was off or asleep may still be shown late, but not after).
struct Reminder
{
    int id = 0;
    QString title;
    QString body;
    QString payload;
    QDateTime at;      // UTC
    QDateTime liftOff; // UTC

    DesktopNotice notice() const { return {title, body, payload}; }
};

// When the followed launches are checked while no window runs: every `everyHours` hours on the
// hour, and once more at `alsoAt` when it is valid; nothing at all when not `active`.
struct RefreshSchedule
{
    bool active = false;
    int everyHours = 0;
    QDateTime alsoAt; // UTC

    bool operator==(const RefreshSchedule &) const = default;
};

enum class ReminderDelivery { Exact, Inexact };

// Whether the machine can show reminders at all; `reason` says why not.
struct ReminderAvailability
{
    bool available = false;
    QString reason;
};

// The operating system refused a reminder request; `code` names the refusal.
class ReminderPlatformError : public QException
{
public:
    explicit ReminderPlatformError(QString code) : m_code(std::move(code)), m_what(m_code.toUtf8()) {}
    QString code() const { return m_code; }
    const char *what() const noexcept override { return m_what.constData(); }
    void raise() const override { throw *this; }
    ReminderPlatformError *clone() const override { return new ReminderPlatformError(*this); }

private:
    QString m_code;
    QByteArray m_what;
};

// The system facility that holds the application's pending reminders and shows them at their
// time, whether or not the application runs. Requests complete in the order they were made.
class ReminderFacility
{
public:
    virtual ~ReminderFacility() = default;

    virtual QFuture<ReminderAvailability> initialize(const ReminderIdentity &identity) = 0;
    // Replaces any pending reminder with the same id; all of them in one request.
    virtual QFuture<void> schedule(const QList<Reminder> &reminders, ReminderDelivery delivery) = 0;
    // An id without a pending reminder is no error.
    virtual QFuture<void> cancel(int id) = 0;
    virtual QFuture<void> cancelAll() = 0;
    // Shows the notice at once.
    virtual QFuture<void> showNow(const DesktopNotice &notice) = 0;
    // Replaces the schedule of the checks of followed launches (none when inactive).
    virtual QFuture<void> setRefreshSchedule(const RefreshSchedule &schedule) = 0;
};
