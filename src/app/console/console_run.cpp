#include "app/console/console_run.h"

#include "app/command_line.h"
#include "app/console/export_ics_command.h"
#include "app/console/next_command.h"
#include "app/console/refresh_followed_command.h"
#include "app/russian_locale.h"
#include "core/storage/prefs_store.h"

#include <QCoreApplication>

#include <cstdio>

bool wantsConsoleRun(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return mayAskForConsoleRun(arguments);
}

int runConsole(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The same name as the window's, so the same data folder.
    app.setApplicationName(QStringLiteral("Lumavere"));
    installRussianLocale(app);

    const CommandLine commandLine = parseCommandLine(app.arguments());
    if (commandLine.exitCode) {
        std::fputs(qPrintable(commandLine.message + QLatin1Char('\n')), commandLine.messageIsError ? stderr : stdout);
        return *commandLine.exitCode;
    }
    if (commandLine.refreshFollowed)
        return refreshFollowedCommand(PrefsStore::defaultPath(), commandLine);
    if (commandLine.exportIcsPath)
        return exportFollowedLaunches(PrefsStore::defaultPath(), *commandLine.exportIcsPath);
    return printNextLaunches(PrefsStore::defaultPath(), commandLine);
}
