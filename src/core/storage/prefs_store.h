#pragma once

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class PrefsWriter;

// The application's key/value preferences: texts, booleans and integers, each read back
// with the type it was written with. Everything is read into memory at open, so reads are
// synchronous; writes and removals change memory at once and reach the disk on a writer
// thread, the returned future finishing when the value is committed.
class PrefsStore : public QObject
{
    Q_OBJECT
public:
    // Opens or creates the store at `path`. A file that cannot be read as a store gives
    // null and a description in `error`; it is never replaced by an empty store.
    static std::unique_ptr<PrefsStore> open(const QString &path, QString *error);
    // The store as it is now, for a process that is not its writer: the file is never
    // created, locked or written. Changes stay in this process's memory. A missing file
    // opens empty; an unreadable one gives null and a description in `error`.
    static std::unique_ptr<PrefsStore> openReadOnly(const QString &path, QString *error);
    // "prefs.sqlite3" in the user's application-data folder.
    static QString defaultPath();
    ~PrefsStore() override;

    // Each getter gives no value when the key is absent or holds another type.
    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    bool containsKey(const QString &key) const;
    QStringList keys() const;

    QFuture<void> setString(const QString &key, const QString &value);
    QFuture<void> setBool(const QString &key, bool value);
    QFuture<void> setInt(const QString &key, qint64 value);
    QFuture<void> remove(const QString &key);

    // Blocks until every write queued so far is on disk.
    void flush();
    bool isReadOnly() const { return !m_writer; }

signals:
    // A key appeared or went away (in memory, at once); a new value under an existing key
    // is no such change.
    void keysChanged();

private:
    PrefsStore(std::unique_ptr<PrefsWriter> writer, QHash<QString, QVariant> entries);
    template<typename T> std::optional<T> get(const QString &key, QMetaType::Type type) const;
    QFuture<void> put(const QString &key, const QVariant &value);
    // Queues the change for the disk; at once done when read-only.
    QFuture<void> persisted(const QString &key, const QVariant &value);

    std::unique_ptr<PrefsWriter> m_writer; // none when opened read-only
    QHash<QString, QVariant> m_entries;
};
