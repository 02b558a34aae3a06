#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

// One cached service response: the body exactly as received and when it was stored.
struct CacheEntry
{
    QDateTime savedAt; // UTC, millisecond precision
    QString body;

    // An entry exactly as old as its time-to-live is already stale. A time stamp before 1970 or
    // more than a day ahead of now was not written by this clock (a damaged entry, a clock set
    // far back): such an entry is never fresh, though still good as a fallback.
    bool isFresh(std::chrono::milliseconds timeToLive, const QDateTime &now) const
    {
        if (!savedAt.isValid() || !now.isValid())
            return false;
        const qint64 saved = savedAt.toMSecsSinceEpoch();
        const qint64 current = now.toMSecsSinceEpoch();
        if (saved < 0 || saved > current + std::chrono::milliseconds(std::chrono::days(1)).count())
            return false;
        return current - saved < timeToLive.count();
    }
};
