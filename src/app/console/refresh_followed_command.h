#pragma once

#include <QString>

struct CommandLine;

// --refresh-followed: the check of the followed launches that the user timer runs while no
// window runs; beside a window, the window checks. Gives the exit status.
int refreshFollowedCommand(const QString &storePath, const CommandLine &commandLine);
