#include "core/network/cache_bound.h"

#include <algorithm>

QStringList answersToDrop(QList<StoredAnswer> answers, const QDateTime &now, const CacheBound &bound)
{
    const QDateTime oldestKept = now.addMSecs(-bound.maxAge.count());
    QStringList dropped;
    qint64 total = 0;
    QList<StoredAnswer> droppable;
    for (const StoredAnswer &answer : answers) {
        if (!answer.kept && (!answer.savedAt || *answer.savedAt < oldestKept)) {
            dropped.append(answer.key);
            continue;
        }
        total += answer.characters;
        if (!answer.kept)
            droppable.append(answer);
    }
    std::sort(droppable.begin(), droppable.end(), [](const StoredAnswer &a, const StoredAnswer &b) {
        return *a.savedAt < *b.savedAt || (*a.savedAt == *b.savedAt && a.key < b.key);
    });
    for (const StoredAnswer &answer : droppable) {
        if (total <= bound.maxCharacters)
            break;
        dropped.append(answer.key);
        total -= answer.characters;
    }
    return dropped;
}
