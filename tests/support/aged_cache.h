#pragma once

#include "core/network/json_cache.h"
#include "core/storage/prefs_store.h"

// Makes every answer kept in the response cache of `store` `hours` older, so the next read
// of each asks the service again.
inline void ageCachedAnswers(PrefsStore &store, qint64 hours = 1)
{
    for (const QString &key : store.keys()) {
        if (auto entry = JsonCache::parseEntry(store.getString(key).value_or(QString())))
            store.setString(key, JsonCache::entryText(entry->savedAt.toMSecsSinceEpoch() - hours * 3600 * 1000, entry->body));
    }
}
