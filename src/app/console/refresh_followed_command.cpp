/*
 * Runs one check of the followed launches and gives its exit status. Without the writer lock the
 * run only passes the request to the window and fails if no report comes back. With the lock it
 * sets up the reminder service in its own scope and does the check itself. Either report ends in
 * printRefreshReport, and one time limit, started before the store is opened, covers both ways.
 */
#include "app/console/refresh_followed_command.h"

#include "app/command_line.h"
#include "app/console/console_output.h"
#include "app/console/console_store.h"
#include "app/console/console_wait.h"
#include "app/console/followed_refresh.h"
#include "app/console/window_refresh_query.h"
#include "app/service_overrides.h"
#include "app/startup_scope.h"
#include "core/network/network_providers.h"
#include "features/notifications/providers/notification_service.h"

#include <QDeadlineTimer>

namespace {
int printRefreshReport(const RefreshReport &report)
{
    if (!report.ok)
        return failWith(report.text);
    printLine(report.text);
    return 0;
}
} // namespace

int refreshFollowedCommand(const QString &storePath, const CommandLine &commandLine)
{
    const QDeadlineTimer giveUp(consoleRunTimeLimitMs);
    QString error;
    ConsoleStore opened = openConsoleStore(storePath, &error);
    if (!opened.store)
        return failWith(error);

    ProviderScope scope;
    const bool besideAWindow = !opened.writerLock;
    scope.overrideWith(prefsProvider, opened.store.release());
    overrideServiceAddresses(scope, commandLine);
    // The window gets only the time that opening the store has left over.
    if (besideAWindow) {
        // Only the window writes the store it holds; one that does not answer is left to check
        // the launches it shows by itself.
        if (const std::optional<RefreshReport> report = askWindowToRefresh(
                storePath, scope.read(serviceConfigProvider)->launchApiBase(), int(giveUp.remainingTime())))
            return printRefreshReport(*report);
        return failWith(QStringLiteral("окно Lumavere не ответило, отслеживаемые запуски не проверены"));
    }

    // The service is put in the scope before the calls below receive it, so what they read there
    // is the same object that init() is called on.
    auto *reminders = new NotificationService(sharedReminderFacility());
    scope.overrideWith(notificationServiceProvider, reminders);
    keepFollowedLaunchesTrue(scope);
    // `context` and `finish` are copied into the continuations, which can run after this lambda
    // has returned. The check starts only when init() has ended, well or not.
    return exitStatusWithin(giveUp, [&](QObject *context, const std::function<void(int)> &finish) {
        // Reminders that cannot be moved on this machine do not stop the snapshots being refreshed.
        reminders->init().onFailed([] {}).then(context, [&scope, context, finish] {
            refreshFollowedLaunches(scope, context).then(context, [finish](const RefreshReport &report) {
                finish(printRefreshReport(report));
            });
        });
    });
}
