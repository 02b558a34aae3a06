#pragma once

#include "core/storage/prefs_store.h"

#include <QLockFile>
#include <QString>

#include <memory>

// The preferences store as a run without a window holds it: the writer while no other process
// holds the writer lock (the cache it fills is kept), otherwise a read-only view that leaves the
// file to the window that writes it.
struct ConsoleStore
{
    // Held for the whole run; none when read-only. Declared first so that it is released
    // only after the store has written everything.
    std::unique_ptr<QLockFile> writerLock;
    std::unique_ptr<PrefsStore> store; // null when the store could not be opened
};

ConsoleStore openConsoleStore(const QString &storePath, QString *error);
// Read-only whatever holds the lock: for runs that never write.
ConsoleStore openConsoleStoreReadOnly(const QString &storePath, QString *error);
