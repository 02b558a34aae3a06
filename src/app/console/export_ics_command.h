#pragma once

#include <QString>

// --export-ics FILE: the followed launches, as the store keeps them, written as a calendar file
// in one step. Reads the store without ever writing it. Gives the exit status.
int exportFollowedLaunches(const QString &storePath, const QString &file);
