#pragma once

#include <QFuture>
#include <QString>

class ProviderScope;
class QObject;

// What a check of the followed launches says.
struct RefreshReport
{
    bool ok = false;
    QString text; // what was done, or why nothing changed
};

// Checks the followed launches that lie ahead with one request of the launch service, when the
// cadence allows one now, and waits until their newer values are kept, their reminders moved
// and the user told. A failure, or an older copy answering for the service, changes nothing.
// Afterwards the timer of the checks is brought in line. Continuations run on `context`'s thread.
QFuture<RefreshReport> refreshFollowedLaunches(ProviderScope &scope, QObject *context);
