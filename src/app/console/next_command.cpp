#include "app/console/next_command.h"

#include "app/command_line.h"
#include "app/console/console_output.h"
#include "app/console/console_store.h"
#include "app/console/next_report.h"
#include "app/console/window_next_query.h"
#include "app/service_overrides.h"
#include "core/network/network_providers.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
// A status bar calling every minute must not pile up runs behind a service that never answers.
constexpr int giveUpAfterMs = 40000;
} // namespace

int printNextLaunches(const QString &storePath, const CommandLine &commandLine)
{
    QString error;
    ConsoleStore opened = openConsoleStore(storePath, &error);
    if (!opened.store)
        return failWith(error);
    const bool besideAWindow = !opened.writerLock;

    ProviderScope scope;
    scope.overrideWith(prefsProvider, opened.store.release());
    overrideServiceAddresses(scope, commandLine);

    // One time limit for the whole run, asking the window included.
    const QDeadlineTimer giveUp(giveUpAfterMs);
    if (besideAWindow) {
        if (const std::optional<NextReport> report = askWindowForNextLaunches(
                storePath, commandLine.json, scope.read(serviceConfigProvider)->launchApiBase(), giveUpAfterMs))
            return printReport(*report);
    }

    QEventLoop loop;
    std::optional<int> exitCode;
    const auto finish = [&](int code) {
        if (exitCode)
            return;
        exitCode = code;
        loop.quit();
    };
    QTimer::singleShot(int(giveUp.remainingTime()), &loop, [&] { finish(failWith(QStringLiteral("Превышено время ожидания ответа"))); });
    reportNextLaunches(scope, commandLine.json, &loop).then(&loop, [&](const NextReport &report) {
        finish(printReport(report));
    });
    // An answer from a fresh cache may already be in.
    if (!exitCode)
        loop.exec();
    return *exitCode;
}
