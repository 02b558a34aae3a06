/*
 * Makes the --next report and prints it. reportNextLaunches asks the launch client and words the
 * answer in a continuation, where an error becomes a report with `ok` false instead of a failed
 * future. printReport turns a report, made here or by a window, into output and an exit status.
 */
#include "app/console/next_report.h"

#include "app/console/console_output.h"
#include "app/console/next_launches.h"
#include "core/state/async_provider.h"
#include "core/state/user_facing_error.h"
#include "features/launches/providers/launch_providers.h"
#include "features/settings/providers/settings_store.h"

#include <QJsonDocument>

namespace {
// How many launches --json lists.
constexpr int jsonLaunchCount = 5;
} // namespace

QFuture<NextReport> reportNextLaunches(ProviderScope &scope, bool json, QObject *context)
{
    // Copied before the request starts, so the continuation does not need the scope.
    const bool utc = scope.read(settingsProvider)->useUtc();
    // Taking the future itself, the continuation runs on failure too.
    return scope.read(launchApiProvider)->upcoming().then(context, [json, utc](QFuture<Paged<Launch>> answer) {
        try {
            // result() rethrows the error of a failed request, which leads to the handlers below.
            const QList<Launch> listed = answer.result().items;
            // The clock is read once the answer is there, so a launch whose NET passed during the
            // request is left out.
            const QDateTime now = QDateTime::currentDateTimeUtc();
            const QList<Launch> ahead = launchesAhead(listed, now, json ? jsonLaunchCount : 1);
            if (json)
                return NextReport{true, QString::fromUtf8(QJsonDocument(nextLaunchesJson(ahead, now, utc))
                                                              .toJson(QJsonDocument::Indented)
                                                              .trimmed())};
            // No launch ahead is still a success, with exit status 0.
            return NextReport{true, ahead.isEmpty() ? noLaunchAheadText() : nextLaunchLine(ahead.first(), now, utc)};
        } catch (const UserFacingError &error) {
            return NextReport{false, error.userMessage()};
        } catch (...) {
            return NextReport{false, QString::fromUtf8(AsyncProviderBase::genericErrorMessage)};
        }
    });
}

int printReport(const NextReport &report)
{
    for (const QString &notice : report.notices)
        printNotice(notice);
    if (!report.ok)
        return failWith(report.text);
    printLine(report.text);
    return 0;
}
