#pragma once

#include <QString>

struct CommandLine;

// --next: the next launch in one line (or the next few as JSON with --json) through the same
// client and response cache as the window. Gives the exit status.
int printNextLaunches(const QString &storePath, const CommandLine &commandLine);
