// A change of the reminder lead time with many followed launches: the subscriptions store
// reschedules every one of them through the user systemd timers, here against a stand-in
// `systemctl` that only records its arguments. Reports the processes started, the reloads of
// the service manager and the wall time, against the time of starting the stand-in once.
//   bench_reschedule [--launches N]      (default 200)
#include "core/storage/prefs_store.h"
#include "features/notifications/data/command_runner.h"
#include "features/notifications/providers/notification_service.h"
#include "features/notifications/data/systemd_reminder_facility.h"
#include "features/settings/providers/settings_store.h"
#include "features/subscriptions/providers/subscriptions_store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

// Turns the event loop until `future` has finished: its continuations run on this thread.
void await(const QFuture<void> &future)
{
    while (!future.isFinished()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

// An executable script at `path` that appends its arguments as one line to `log`.
void writeRecorder(const QString &path, const QString &log)
{
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    script.write(QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\n").arg(log).toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList recorded(const QString &log)
{
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString followedLaunches(int count)
{
    SubscriptionsState state;
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(1);
    for (int i = 0; i < count; ++i) {
        SubscribedLaunch launch;
        launch.id = QStringLiteral("launch-%1").arg(i);
        launch.title = QStringLiteral("Falcon 9 | Starlink %1").arg(i);
        launch.net = start.addSecs(i * 3600LL);
        state.launches << launch;
    }
    return state.encode();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption launchesOption("launches", "Followed launches to reschedule.", "count", "200");
    parser.addOption(launchesOption);
    parser.parse(app.arguments()); // options meant for the other benchmarks are ignored
    const int launches = parser.value(launchesOption).toInt();

    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString log = dir.filePath(QStringLiteral("systemctl.log"));
    QDir().mkpath(bin);
    writeRecorder(bin + QStringLiteral("/systemctl"), log);
    writeRecorder(bin + QStringLiteral("/busctl"), dir.filePath(QStringLiteral("busctl.log")));
    qputenv("PATH", (bin + QLatin1Char(':')).toUtf8() + qgetenv("PATH"));

    // Reference: starting the stand-in once.
    QElapsedTimer clock;
    clock.start();
    constexpr int referenceRuns = 20;
    for (int i = 0; i < referenceRuns; ++i) {
        QProcess process;
        process.start(bin + QStringLiteral("/systemctl"), {QStringLiteral("--user"), QStringLiteral("show-environment")});
        process.waitForFinished();
    }
    const double processMs = double(clock.nsecsElapsed()) / 1e6 / referenceRuns;
    QFile::remove(log);

    QString error;
    std::unique_ptr<PrefsStore> prefs = PrefsStore::open(dir.filePath(QStringLiteral("prefs.sqlite3")), &error);
    if (!prefs) {
        std::fprintf(stderr, "bench_reschedule: %s\n", qPrintable(error));
        return 1;
    }
    await(prefs->setString(SubscriptionsStore::storageKey, followedLaunches(launches)));

    auto facility = std::make_shared<SystemdReminderFacility>(
        dir.filePath(QStringLiteral("units")), std::make_unique<ProcessCommandRunner>(), [](auto...) { return true; });
    NotificationService notifications(facility);
    await(notifications.init());
    if (!notifications.remindersAvailable()) {
        std::fprintf(stderr, "bench_reschedule: the stand-in systemctl was not accepted\n");
        return 1;
    }
    SettingsStore settings(prefs.get());
    SubscriptionsStore subscriptions(prefs.get(), &settings, &notifications);
    // The first change puts every reminder in place; the measured one replaces them all.
    settings.setLeadMinutes(30);
    await(subscriptions.reschedulesSettled());
    QFile::remove(log);

    clock.restart();
    settings.setLeadMinutes(60);
    await(subscriptions.reschedulesSettled());
    const double rescheduleMs = double(clock.nsecsElapsed()) / 1e6;

    const QStringList commands = recorded(log);
    const qsizetype reloads = commands.filter(QStringLiteral("daemon-reload")).size();
    std::printf("reschedule of %d followed launches: %lld processes, %lld reloads, %.1f ms "
                "(%.1f x starting the stand-in once, %.2f ms)\n",
                launches, static_cast<long long>(commands.size()), static_cast<long long>(reloads), rescheduleMs,
                rescheduleMs / processMs, processMs);
    return 0;
}
