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
    QList<QFuture<void>> removals;
    for (const QString &key : m_prefs->keys()) {
        if (key.startsWith(keyPrefix))
            removals.append(m_prefs->remove(key));
    }
    return QtFuture::whenAll(removals.begin(), removals.end()).then([](const QList<QFuture<void>> &done) {
        for (const QFuture<void> &removal : done)
            QFuture<void>(removal).waitForFinished(); // passes a failed removal on
    });
}
