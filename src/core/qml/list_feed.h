#pragma once

#include "core/state/async_provider.h"
#include "core/state/watch_tracker.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// One row of a list model: a key that names the record across refreshes, and the record.
struct ListRow {
    QString key;
    QVariant record;
};

// What a list model shows: the run of one asynchronous provider (loading, failure, refresh,
// retry) and the rows of a value watched for changes. For a plain list both are the same
// provider; a derived list (a filter, an ordering) shows its own rows over the run it derives from.
struct ListFeed {
    AsyncProviderBase *run = nullptr;
    WatchTracker *content = nullptr;
    std::function<QList<ListRow>()> rows;
};

// The rows of a list of records, keyed by `keyOf`.
template <class T, class KeyOf>
QList<ListRow> listRowsOf(const QList<T> &records, KeyOf keyOf)
{
    QList<ListRow> rows;
    rows.reserve(records.size());
    for (const T &record : records)
        rows.append({keyOf(record), QVariant::fromValue(record)});
    return rows;
}

// The feed of an asynchronous list provider.
template <class T, class KeyOf>
ListFeed listFeedOf(AsyncProvider<QList<T>> *list, KeyOf keyOf)
{
    return {list, list, [list, keyOf] {
                const std::optional<QList<T>> &items = list->peek();
                return items ? listRowsOf(*items, keyOf) : QList<ListRow>();
            }};
}
