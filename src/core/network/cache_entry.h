#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

// One cached service response: the body exactly as received and when it was stored.
struct CacheEntry
{
    QDateTime savedAt; // UTC, millisecond precision
    QString body;

    // An entry exactly as old as its time-to-live is already stale.
    bool isFresh(std::chrono::milliseconds timeToLive, const QDateTime &now) const
    {
        return savedAt.msecsTo(now) < timeToLive.count();
    }
};
