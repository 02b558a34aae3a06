// Start-up: each step finishes before the next begins (only the fonts load beside them), and
// the window is built only once the preferences store and the reminder service are ready.

#include "app/command_line.h"
#include "app/console/console_run.h"
#include "app/console/window_next_query.h"
#include "app/console/window_refresh_query.h"
#include "app/qml_module.h"
#include "app/russian_locale.h"
#include "app/service_overrides.h"
#include "app/single_instance.h"
#include "app/startup_scope.h"
#include "app/startup_trace.h"
#include "app/window_icon.h"
#include "build_settings.h"
#include "core/network/network_providers.h"
#include "core/qml/engine_scope.h"
#include "core/theme/app_fonts.h"
#include "core/state/provider_scope.h"
#include "core/storage/prefs_store.h"
#include "features/notifications/providers/notification_service.h"

#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QWindow>

#include <cstdio>
#include <future>

namespace {

// A machine without a display still starts the application (and renders it
// off screen) instead of failing in the platform plug-in.
void chooseHeadlessPlatformWhenNoDisplay()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::fputs("Lumavere: no display found, rendering off screen\n", stderr);
}

// Start-up steps are awaited one by one on the user-interface thread.
void await(const QFuture<void> &future)
{
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (wantsConsoleRun(argc, argv))
        return runConsole(argc, argv);
    chooseHeadlessPlatformWhenNoDisplay();
    QGuiApplication app(argc, argv);
    StartupTrace::mark("application");
    app.setApplicationName(QStringLiteral("Lumavere"));
    app.setApplicationDisplayName(QStringLiteral("Lumavere"));
    app.setDesktopFileName(QString::fromLatin1(BuildSettings::desktopEntryName));
    app.setWindowIcon(applicationIcon());

    installRussianLocale(app);

    const CommandLine commandLine = parseCommandLine(app.arguments());
    if (commandLine.exitCode) {
        std::fputs(qPrintable(commandLine.message + QLatin1Char('\n')), commandLine.messageIsError ? stderr : stdout);
        return *commandLine.exitCode;
    }

    const QString storePath = PrefsStore::defaultPath();
    int claimExit = 0;
    const std::unique_ptr<SingleInstance> instance = SingleInstance::claim(storePath, &claimExit);
    if (!instance)
        return claimExit;
    // The fonts load on a thread of their own while the store opens and the reminder service
    // asks the system; the window needs them, those steps do not.
    std::future<bool> fonts = std::async(std::launch::async, loadAppFonts);

    QString storeError;
    std::unique_ptr<PrefsStore> store = PrefsStore::open(storePath, &storeError);
    if (!store) {
        std::fprintf(stderr, "Lumavere: %s\n", qPrintable(storeError));
        return 1;
    }
    StartupTrace::mark("store-open");

    // Where this machine cannot deliver reminders the service says so once and carries on
    // with reminders unavailable; following launches still works.
    auto *reminders = new NotificationService(sharedReminderFacility());
    await(reminders->init());
    StartupTrace::mark("reminders-ready");

    // No system interface style to request on the desktop.

    ProviderScope scope;
    injectStartupServices(scope, store.release(), reminders);
    overrideServiceAddresses(scope, commandLine);
    keepFollowedLaunchesTrue(scope);
    trimResponseCache(scope);
    // A --next run beside this window is answered from the window's own cache, and a check of
    // the followed launches is made by the window, which holds the store.
    instance->answerQueriesWith([&scope, &app](const QByteArray &line) {
        return isRefreshQuery(line) ? answerRefreshQuery(scope, line, &app) : answerNextQuery(scope, line, &app);
    });

    fonts.wait();
    StartupTrace::mark("fonts-loaded");
    QQmlApplicationEngine engine;
    engine.setUiLanguage(QStringLiteral("ru"));
    useLumavereModule(engine);
    setEngineScope(engine, &scope);
    engine.load(QUrl(QStringLiteral("qrc:/Lumavere/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    StartupTrace::mark("qml-loaded");
    StartupTrace::markFirstFrames(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    instance->raiseOnRequest(qobject_cast<QWindow *>(engine.rootObjects().constFirst()));
    return app.exec();
}
