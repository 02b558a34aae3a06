#pragma once

#include "core/network/cache_bound.h"
#include "core/network/cache_entry.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>

class PrefsStore;

// The current instant in UTC; tests give a clock they move by hand.
using UtcClock = std::function<QDateTime()>;

// Service responses kept in the preferences store under "cache:" + request address,
// each as {"ts":<ms since 1970 UTC>,"body":"<body text>"}.
class JsonCache : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int entryCount READ entryCount NOTIFY entryCountChanged)
public:
    explicit JsonCache(PrefsStore *prefs, UtcClock clock = &QDateTime::currentDateTimeUtc,
                       QObject *parent = nullptr);

    static QString keyFor(const QString &address);
    // The stored text of one entry, and back; none for text that is not an entry.
    static QString entryText(qint64 savedAtMs, const QString &body);
    static std::optional<CacheEntry> parseEntry(const QString &stored);

    // None when absent, or when the stored text is not an entry of the form above.
    std::optional<CacheEntry> read(const QString &address) const;
    // Stores `body` stamped with the current instant; finishes once the store accepted it.
    QFuture<void> write(const QString &address, const QString &body);
    int entryCount() const;
    // Removes every cache entry and nothing else.
    QFuture<void> clear();
    // Drops what `bound` leaves out, never the answers to `keptAddresses`; finishes once the
    // store has removed them.
    QFuture<void> trim(const QStringList &keptAddresses, const CacheBound &bound = {});

    QDateTime now() const { return m_clock(); }

signals:
    // An entry was added or removed.
    void entryCountChanged();

private:
    int countEntries() const;
    QFuture<void> removeKeys(const QStringList &keys);
    void onKeysChanged();

    PrefsStore *m_prefs;
    UtcClock m_clock;
    int m_entryCount = 0;
};
