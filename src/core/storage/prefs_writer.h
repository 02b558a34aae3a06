#pragma once

#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QString>
#include <QThread>
#include <QVariant>

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>

// The one thread that touches the preferences database. It opens the file, reads
// every entry at start, then applies queued writes in order, each in its own
// transaction, so a process killed mid-write loses only the write under way.
// Values are QString (text), bool or qint64; an invalid QVariant removes the key.
class PrefsWriter
{
public:
    // Opens (or creates) the database at `path` and fills `entries`. On failure
    // returns null and sets `error`; the file is left as it was.
    static std::unique_ptr<PrefsWriter> start(const QString &path,
                                              QHash<QString, QVariant> *entries, QString *error);
    ~PrefsWriter(); // applies what is still queued, then stops the thread

    QFuture<void> enqueue(const QString &key, const QVariant &value);
    // Blocks until every write queued so far is committed.
    void waitUntilIdle();

private:
    struct Job
    {
        enum class Kind { Write, Barrier, Stop } kind;
        QString key;
        QVariant value;
        QPromise<void> done;
    };

    explicit PrefsWriter(const QString &path);
    QFuture<void> push(Job job);
    void run(QHash<QString, QVariant> *entries, QString *error, std::promise<bool> *opened);
    Job takeNext();

    QString m_path;
    QString m_connectionName;
    std::unique_ptr<QThread> m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
};
