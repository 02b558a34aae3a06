#include "app/console/console_store.h"

#include "core/storage/store_lock_path.h"

#include <QDir>
#include <QFileInfo>

ConsoleStore openConsoleStore(const QString &storePath, QString *error)
{
    QDir().mkpath(QFileInfo(storePath).absolutePath());
    auto lock = std::make_unique<QLockFile>(storeLockPath(storePath));
    // A window holds its lock for as long as it runs, so age says nothing: only a lock whose
    // process has gone may be taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return openConsoleStoreReadOnly(storePath, error);
    ConsoleStore opened;
    opened.store = PrefsStore::open(storePath, error);
    if (opened.store)
        opened.writerLock = std::move(lock);
    return opened;
}

ConsoleStore openConsoleStoreReadOnly(const QString &storePath, QString *error)
{
    ConsoleStore opened;
    opened.store = PrefsStore::openReadOnly(storePath, error);
    return opened;
}
