#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of this run.
struct CommandLine {
    // Where requests go instead of the built-in service addresses (http or https with a host).
    std::optional<QString> launchApiBase;
    std::optional<QString> newsApiBase;
    // A run without a window: print the next launch (as JSON with `json`), or write the
    // followed launches into a calendar file.
    bool next = false;
    bool json = false;
    std::optional<QString> exportIcsPath;
    // A run without a window that checks the followed launches (the user timer starts it).
    bool refreshFollowed = false;
    // Set when the run ends here (help, version, or a mistake): the text to print, the stream
    // it goes to and the exit status.
    std::optional<int> exitCode;
    QString message;
    bool messageIsError = false;
};

CommandLine parseCommandLine(const QStringList &arguments);

// Whether the arguments may ask for a run without a window (--next, --export-ics, --help,
// --version), judged before any application object exists; parseCommandLine then gives the
// answer (or the mistake).
bool mayAskForConsoleRun(const QStringList &arguments);
