#include "core/network/json_cache.h"

#include "core/storage/prefs_store.h"

#include <QCborValue>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString keyPrefix = QStringLiteral("cache:");

// The body as a JSON string literal: quote, backslash and control characters escaped,
// everything else written as is.
QString jsonStringLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

// When a stored entry was saved, read from its head without decoding the body: every entry
// this cache writes starts with {"ts":<digits>,. Anything else is decoded whole.
std::optional<QDateTime> savedAtOf(const QString &stored)
{
    static const QLatin1String head("{\"ts\":");
    if (stored.startsWith(head)) {
        const qsizetype comma = stored.indexOf(u',', head.size());
        bool ok = false;
        const qint64 ms = comma > 0 ? QStringView(stored).sliced(head.size(), comma - head.size()).toLongLong(&ok) : 0;
        if (ok)
            return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    }
    const std::optional<CacheEntry> entry = JsonCache::parseEntry(stored);
    return entry ? std::optional(entry->savedAt) : std::nullopt;
}

} // namespace

JsonCache::JsonCache(PrefsStore *prefs, UtcClock clock, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_clock(std::move(clock)), m_entryCount(countEntries())
{
    connect(m_prefs, &PrefsStore::keysChanged, this, &JsonCache::onKeysChanged);
}

QString JsonCache::keyFor(const QString &address)
{
    return keyPrefix + address;
}

QString JsonCache::entryText(qint64 savedAtMs, const QString &body)
{
    return QLatin1String("{\"ts\":") + QString::number(savedAtMs) + QLatin1String(",\"body\":")
        + jsonStringLiteral(body) + u'}';
}

std::optional<CacheEntry> JsonCache::parseEntry(const QString &stored)
{
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QCborValue ts = QCborValue::fromJsonValue(object.value(QLatin1String("ts")));
    const QJsonValue body = object.value(QLatin1String("body"));
    if (!ts.isInteger() || !body.isString())
        return std::nullopt;
    return CacheEntry{QDateTime::fromMSecsSinceEpoch(ts.toInteger(), Qt::UTC), body.toString()};
}

std::optional<CacheEntry> JsonCache::read(const QString &address) const
{
    const std::optional<QString> stored = m_prefs->getString(keyFor(address));
    return stored ? parseEntry(*stored) : std::nullopt;
}

QFuture<void> JsonCache::write(const QString &address, const QString &body)
{
    return m_prefs->setString(keyFor(address), entryText(m_clock().toMSecsSinceEpoch(), body));
}

int JsonCache::entryCount() const
{
    return m_entryCount;
}

void JsonCache::onKeysChanged()
{
    const int count = countEntries();
    if (count == m_entryCount)
        return;
    m_entryCount = count;
    emit entryCountChanged();
}

int JsonCache::countEntries() const
{
    int count = 0;
    for (const QString &key : m_prefs->keys())
        count += key.startsWith(keyPrefix) ? 1 : 0;
    return count;
}

QFuture<void> JsonCache::clear()
{
    QStringList keys;
    for (const QString &key : m_prefs->keys()) {
        if (key.startsWith(keyPrefix))
            keys.append(key);
    }
    return removeKeys(keys);
}

QFuture<void> JsonCache::trim(const QStringList &keptAddresses, const CacheBound &bound)
{
    QList<StoredAnswer> answers;
    for (const QString &key : m_prefs->keys()) {
        if (!key.startsWith(keyPrefix))
            continue;
        const QString stored = m_prefs->getString(key).value_or(QString());
        answers.append({key, savedAtOf(stored), stored.size(), keptAddresses.contains(key.mid(keyPrefix.size()))});
    }
    return removeKeys(answersToDrop(answers, m_clock(), bound));
}

QFuture<void> JsonCache::removeKeys(const QStringList &keys)
{
    QList<QFuture<void>> removals;
    for (const QString &key : keys)
        removals.append(m_prefs->remove(key));
    return QtFuture::whenAll(removals.begin(), removals.end()).then([](const QList<QFuture<void>> &done) {
        for (const QFuture<void> &removal : done)
            QFuture<void>(removal).waitForFinished(); // passes a failed removal on
    });
}
