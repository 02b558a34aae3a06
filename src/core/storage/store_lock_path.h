#pragma once

#include <QString>

// The one process that writes a preferences store (the window, or a console run while no
// window is open) holds this lock file beside the store for as long as it writes.
inline QString storeLockPath(const QString &storePath)
{
    return storePath + QStringLiteral(".lock");
}
