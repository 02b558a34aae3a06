#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// Reads every entry of the store at `path` as it is now, for a process that must not write it
// (another process is its writer). The file is never created, locked or written: a missing file
// reads as empty. A file that cannot be read as a store gives false and a description in `error`.
bool readPrefsSnapshot(const QString &path, QHash<QString, QVariant> *entries, QString *error);
