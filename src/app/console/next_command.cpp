/*
 * Answers one --next run and turns the result into an exit status. A store opened without the
 * writer lock is taken as a sign of a running window, which is asked first. If it gives no report,
 * or there is no window, the run fetches the launches through its own provider scope.
 */
#include "app/console/next_command.h"

#include "app/command_line.h"
#include "app/console/console_output.h"
#include "app/console/console_store.h"
#include "app/console/console_wait.h"
#include "app/console/next_report.h"
#include "app/console/window_next_query.h"
#include "app/service_overrides.h"
#include "core/network/network_providers.h"

#include <QDeadlineTimer>

int printNextLaunches(const QString &storePath, const CommandLine &commandLine)
{
    QString error;
    ConsoleStore opened = openConsoleStore(storePath, &error);
    if (!opened.store)
        return failWith(error);
    const bool besideAWindow = !opened.writerLock;

    ProviderScope scope;
    // Both overrides come before the first read of the scope, so the address sent to the window is
    // the one this run would ask itself.
    scope.overrideWith(prefsProvider, opened.store.release());
    overrideServiceAddresses(scope, commandLine);

    // One time limit for the whole run, asking the window included.
    const QDeadlineTimer giveUp(consoleRunTimeLimitMs);
    if (besideAWindow) {
        if (const std::optional<NextReport> report = askWindowForNextLaunches(
                storePath, commandLine.json, scope.read(serviceConfigProvider)->launchApiBase(), consoleRunTimeLimitMs))
            return printReport(*report);
    }

    return exitStatusWithin(giveUp, [&](QObject *context, const std::function<void(int)> &finish) {
        reportNextLaunches(scope, commandLine.json, context).then(context, [finish](const NextReport &report) {
            finish(printReport(report));
        });
    });
}
