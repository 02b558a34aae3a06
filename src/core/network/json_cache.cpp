#include "core/network/json_cache.h"

#include "core/storage/prefs_store.h"

#include <QCborValue>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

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

// How every entry this cache writes begins, and the member between the time stamp and the body.
const QLatin1String entryHead("{\"ts\":");
const QLatin1String bodyMember(",\"body\":");
// Where the body's string literal opens.
const QString bodyHead = bodyMember + u'"';

// The time stamp at the head of an entry as this cache writes it ({"ts":<digits>,…), and the
// index just after it; none for any other head.
std::optional<std::pair<qint64, qsizetype>> headTimeStamp(QStringView stored)
{
    if (!stored.startsWith(entryHead))
        return std::nullopt;
    const qsizetype comma = stored.indexOf(u',', entryHead.size());
    if (comma < 0)
        return std::nullopt;
    const QStringView digits = stored.sliced(entryHead.size(), comma - entryHead.size());
    const bool plain = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c.isDigit() || c == u'-';
    });
    bool ok = false;
    const qint64 ms = plain ? digits.toLongLong(&ok) : 0;
    if (!ok)
        return std::nullopt;
    return std::pair{ms, comma};
}

// The text of the JSON string literal whose contents start at `from` and that closes the entry
// ("…"} and nothing after it); none for anything the quick reading does not cover, which the
// full decoding then judges. Characters are written straight into a buffer of the largest
// size the text can have: a body has an escape every few characters, and appending piece by
// piece cost more than parsing the body.
std::optional<QString> closingStringLiteral(QStringView stored, qsizetype from)
{
    QString text(stored.size() - from, Qt::Uninitialized);
    QChar *out = text.data();
    const QChar *in = stored.data() + from;
    const QChar *const end = stored.data() + stored.size();
    while (in != end) {
        const char16_t c = in->unicode();
        if (c != u'"' && c != u'\\' && c >= 0x20) {
            *out++ = *in++;
            continue;
        }
        if (c == u'"') {
            if (QStringView(in + 1, end) != u"}")
                return std::nullopt;
            text.truncate(out - text.constData());
            return text;
        }
        if (c < 0x20 || ++in == end)
            return std::nullopt;
        switch (in->unicode()) {
        case u'"': *out++ = u'"'; break;
        case u'\\': *out++ = u'\\'; break;
        case u'/': *out++ = u'/'; break;
        case u'b': *out++ = u'\b'; break;
        case u'f': *out++ = u'\f'; break;
        case u'n': *out++ = u'\n'; break;
        case u'r': *out++ = u'\r'; break;
        case u't': *out++ = u'\t'; break;
        case u'u': {
            const QStringView hex = end - in > 4 ? QStringView(in + 1, 4) : QStringView();
            const bool isHex = hex.size() == 4 && std::all_of(hex.begin(), hex.end(), [](QChar h) {
                return h.isDigit() || (h.toLower() >= u'a' && h.toLower() <= u'f');
            });
            bool ok = false;
            const ushort unit = isHex ? hex.toUShort(&ok, 16) : 0;
            if (!ok)
                return std::nullopt;
            *out++ = QChar(unit);
            in += 4;
            break;
        }
        default:
            return std::nullopt;
        }
        ++in;
    }
    return std::nullopt;
}

// When a stored entry was saved, read from its head without decoding the body. An entry of
// another form is decoded whole.
std::optional<QDateTime> savedAtOf(const QString &stored)
{
    if (const auto head = headTimeStamp(stored))
        return QDateTime::fromMSecsSinceEpoch(head->first, Qt::UTC);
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
    return entryHead + QString::number(savedAtMs) + bodyMember + jsonStringLiteral(body) + u'}';
}

std::optional<CacheEntry> JsonCache::parseEntry(const QString &stored)
{
    // Entries as this cache writes them are read in one pass over the text; the body is
    // decoded once, by whoever reads it, not here as well.
    if (const auto head = headTimeStamp(stored); head && QStringView(stored).sliced(head->second).startsWith(bodyHead)) {
        if (auto body = closingStringLiteral(stored, head->second + bodyHead.size()))
            return CacheEntry{QDateTime::fromMSecsSinceEpoch(head->first, Qt::UTC), std::move(*body)};
    }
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
