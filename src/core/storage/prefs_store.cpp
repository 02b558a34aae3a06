#include "core/storage/prefs_store.h"

#include "core/storage/prefs_snapshot.h"
#include "core/storage/prefs_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

std::unique_ptr<PrefsStore> PrefsStore::open(const QString &path, QString *error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1 for the preferences store").arg(folder);
        return nullptr;
    }
    QHash<QString, QVariant> entries;
    auto writer = PrefsWriter::start(path, &entries, error);
    if (!writer)
        return nullptr;
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(writer), std::move(entries)));
}

std::unique_ptr<PrefsStore> PrefsStore::openReadOnly(const QString &path, QString *error)
{
    QHash<QString, QVariant> entries;
    if (!readPrefsSnapshot(path, &entries, error))
        return nullptr;
    return std::unique_ptr<PrefsStore>(new PrefsStore(nullptr, std::move(entries)));
}

QString PrefsStore::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("prefs.sqlite3"));
}

PrefsStore::PrefsStore(std::unique_ptr<PrefsWriter> writer, QHash<QString, QVariant> entries)
    : m_writer(std::move(writer)), m_entries(std::move(entries))
{
}

PrefsStore::~PrefsStore() = default;

template<typename T>
std::optional<T> PrefsStore::get(const QString &key, QMetaType::Type type) const
{
    const auto it = m_entries.constFind(key);
    if (it == m_entries.cend() || it->typeId() != type)
        return std::nullopt;
    return it->value<T>();
}

std::optional<QString> PrefsStore::getString(const QString &key) const
{
    return get<QString>(key, QMetaType::QString);
}

std::optional<bool> PrefsStore::getBool(const QString &key) const
{
    return get<bool>(key, QMetaType::Bool);
}

std::optional<qint64> PrefsStore::getInt(const QString &key) const
{
    return get<qint64>(key, QMetaType::LongLong);
}

bool PrefsStore::containsKey(const QString &key) const
{
    return m_entries.contains(key);
}

QStringList PrefsStore::keys() const
{
    return m_entries.keys();
}

QFuture<void> PrefsStore::setString(const QString &key, const QString &value)
{
    return put(key, QVariant(value));
}

QFuture<void> PrefsStore::setBool(const QString &key, bool value)
{
    return put(key, QVariant(value));
}

QFuture<void> PrefsStore::setInt(const QString &key, qint64 value)
{
    return put(key, QVariant(value));
}

QFuture<void> PrefsStore::remove(const QString &key)
{
    const bool existed = m_entries.remove(key);
    QFuture<void> removal = persisted(key, QVariant());
    if (existed)
        emit keysChanged();
    return removal;
}

QFuture<void> PrefsStore::put(const QString &key, const QVariant &value)
{
    const bool added = !m_entries.contains(key);
    m_entries.insert(key, value);
    QFuture<void> write = persisted(key, value);
    if (added)
        emit keysChanged();
    return write;
}

QFuture<void> PrefsStore::persisted(const QString &key, const QVariant &value)
{
    return m_writer ? m_writer->enqueue(key, value) : QtFuture::makeReadyFuture();
}

void PrefsStore::flush()
{
    if (m_writer)
        m_writer->waitUntilIdle();
}
