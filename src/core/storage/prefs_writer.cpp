#include "core/storage/prefs_writer.h"

#include "core/storage/prefs_rows.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

bool exec(QSqlQuery &query, const QString &sql, QString *error)
{
    if (query.exec(sql))
        return true;
    *error = describeSqlError(query.lastError());
    return false;
}

bool bindValue(QSqlQuery &query, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        query.bindValue(1, int(PrefsValueKind::Text));
        // A null QString would bind as SQL NULL; the store keeps it as the empty text.
        query.bindValue(2, value.toString().isNull() ? QStringLiteral("") : value.toString());
        return true;
    case QMetaType::Bool:
        query.bindValue(1, int(PrefsValueKind::Bool));
        query.bindValue(2, value.toBool() ? 1 : 0);
        return true;
    case QMetaType::LongLong:
        query.bindValue(1, int(PrefsValueKind::Int));
        query.bindValue(2, value.toLongLong());
        return true;
    default:
        return false;
    }
}

bool prepareSchema(QSqlDatabase &db, QString *error)
{
    QSqlQuery query(db);
    // The first statement reads the file header: a file that is not a database fails here,
    // before anything has been written to it.
    if (!exec(query, QStringLiteral("PRAGMA journal_mode=WAL"), error))
        return false;
    if (!query.next() || query.value(0).toString().compare(u"wal", Qt::CaseInsensitive) != 0) {
        *error = QStringLiteral("the write-ahead journal could not be enabled");
        return false;
    }
    // In WAL mode NORMAL keeps every committed transaction across a process crash.
    return exec(query, QStringLiteral("PRAGMA synchronous=NORMAL"), error)
        && exec(query,
                QStringLiteral("CREATE TABLE IF NOT EXISTS prefs ("
                               "key TEXT PRIMARY KEY NOT NULL, "
                               "kind INTEGER NOT NULL, "
                               "value NOT NULL) WITHOUT ROWID"),
                error);
}

} // namespace

PrefsWriter::PrefsWriter(const QString &path) : m_path(path)
{
    static QAtomicInteger<quint64> counter;
    m_connectionName = QStringLiteral("lumavere-prefs-%1").arg(counter.fetchAndAddRelaxed(1));
}

std::unique_ptr<PrefsWriter> PrefsWriter::start(const QString &path, QHash<QString, QVariant> *entries,
                                                QString *error)
{
    std::unique_ptr<PrefsWriter> writer(new PrefsWriter(path));
    std::promise<bool> opened;
    std::future<bool> openedResult = opened.get_future();
    QString openError;
    PrefsWriter *raw = writer.get();
    writer->m_thread.reset(QThread::create([raw, entries, &openError, &opened] {
        raw->run(entries, &openError, &opened);
    }));
    writer->m_thread->setObjectName(QStringLiteral("PrefsWriter"));
    writer->m_thread->start();
    if (!openedResult.get()) {
        writer->m_thread->wait();
        if (error)
            *error = QStringLiteral("cannot open the preferences store %1: %2").arg(path, openError);
        writer->m_thread.reset();
        return nullptr;
    }
    return writer;
}

PrefsWriter::~PrefsWriter()
{
    if (!m_thread)
        return;
    push(Job{Job::Kind::Stop, {}, {}, {}});
    m_thread->wait();
}

QFuture<void> PrefsWriter::enqueue(const QString &key, const QVariant &value)
{
    return push(Job{Job::Kind::Write, key, value, {}});
}

void PrefsWriter::waitUntilIdle()
{
    push(Job{Job::Kind::Barrier, {}, {}, {}}).waitForFinished();
}

QFuture<void> PrefsWriter::push(Job job)
{
    job.done.start();
    QFuture<void> future = job.done.future();
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
    return future;
}

PrefsWriter::Job PrefsWriter::takeNext()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return !m_queue.empty(); });
    Job job = std::move(m_queue.front());
    m_queue.pop_front();
    return job;
}

void PrefsWriter::run(QHash<QString, QVariant> *entries, QString *error, std::promise<bool> *opened)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        bool ok = db.open();
        if (!ok)
            *error = describeSqlError(db.lastError());
        ok = ok && prepareSchema(db, error) && loadPrefsRows(db, entries, error);
        opened->set_value(ok);
        if (ok) {
            QSqlQuery upsert(db);
            upsert.prepare(QStringLiteral("INSERT INTO prefs (key, kind, value) VALUES (?, ?, ?) "
                                          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"));
            QSqlQuery removal(db);
            removal.prepare(QStringLiteral("DELETE FROM prefs WHERE key = ?"));
            for (;;) {
                Job job = takeNext();
                if (job.kind == Job::Kind::Write) {
                    QSqlQuery &query = job.value.isValid() ? upsert : removal;
                    query.bindValue(0, job.key);
                    const bool bound = !job.value.isValid() || bindValue(query, job.value);
                    if (!bound || !query.exec()) {
                        const QString why = bound ? describeSqlError(query.lastError())
                                                  : QStringLiteral("unsupported value type");
                        job.done.setException(std::make_exception_ptr(std::runtime_error(
                            QStringLiteral("preferences write of \"%1\" failed: %2").arg(job.key, why).toStdString())));
                    }
                }
                job.done.finish();
                if (job.kind == Job::Kind::Stop)
                    break;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}
