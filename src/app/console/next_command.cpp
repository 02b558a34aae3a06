#include "app/console/next_command.h"

#include "app/command_line.h"
#include "app/console/console_output.h"
#include "app/console/console_store.h"
#include "app/console/next_launches.h"
#include "app/service_overrides.h"
#include "core/state/async_provider.h"
#include "core/state/user_facing_error.h"
#include "features/launches/providers/launch_providers.h"
#include "features/settings/settings_provider.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>

namespace {
// How many launches --json lists.
constexpr int jsonLaunchCount = 5;
// A status bar calling every minute must not pile up runs behind a service that never answers.
constexpr int giveUpAfterMs = 40000;
} // namespace

int printNextLaunches(const QString &storePath, const CommandLine &commandLine)
{
    QString error;
    ConsoleStore opened = openConsoleStore(storePath, &error);
    if (!opened.store)
        return failWith(error);

    ProviderScope scope;
    scope.overrideWith(prefsProvider, opened.store.release());
    overrideServiceAddresses(scope, commandLine);
    const bool utc = scope.read(settingsProvider)->useUtc();

    QEventLoop loop;
    std::optional<int> exitCode;
    const auto finish = [&](int code) {
        if (exitCode)
            return;
        exitCode = code;
        loop.quit();
    };
    QTimer::singleShot(giveUpAfterMs, &loop, [&] { finish(failWith(QStringLiteral("Превышено время ожидания ответа"))); });
    // Taking the future itself, the continuation runs on failure too.
    scope.read(launchApiProvider)->upcoming().then(&loop, [&](QFuture<Paged<Launch>> answer) {
        try {
            const QList<Launch> listed = answer.result().items;
            const QDateTime now = QDateTime::currentDateTimeUtc();
            const QList<Launch> ahead = launchesAhead(listed, now, commandLine.json ? jsonLaunchCount : 1);
            if (commandLine.json)
                printLine(QString::fromUtf8(
                    QJsonDocument(nextLaunchesJson(ahead, now, utc)).toJson(QJsonDocument::Indented).trimmed()));
            else
                printLine(ahead.isEmpty() ? noLaunchAheadText() : nextLaunchLine(ahead.first(), now, utc));
            finish(0);
        } catch (const UserFacingError &error) {
            finish(failWith(error.userMessage()));
        } catch (...) {
            finish(failWith(QString::fromUtf8(AsyncProviderBase::genericErrorMessage)));
        }
    });
    // An answer from a fresh cache may already be in.
    if (!exitCode)
        loop.exec();
    return *exitCode;
}
