#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

class ProviderScope;
class QObject;

// What --next answers: the text for standard output, or the reason it has none.
struct NextReport
{
    bool ok = false;
    QString text; // the line (or JSON) when ok, the failure message otherwise
    // Console lines said on the way, such as an older copy answering for the service, when
    // another process (the window) made the report.
    QStringList notices = {};
};

// Asks the scope's launch client (fresh cache, then the service, then stale cache) for the
// launches ahead and words them in the scope's stored time zone: one line, or the next few as
// JSON with `json`. The continuation runs on `context`'s thread; failures become reports too.
QFuture<NextReport> reportNextLaunches(ProviderScope &scope, bool json, QObject *context);

// Prints the report (its notices on the error stream first) and gives the exit status.
int printReport(const NextReport &report);
