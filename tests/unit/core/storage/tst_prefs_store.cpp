#include "core/storage/prefs_store.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class PrefsStoreTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString freshPath(const QString &name) const { return m_dir.filePath(name + "/prefs.sqlite3"); }

    static QByteArray digest(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray("absent");
    }

    static std::unique_ptr<PrefsStore> openOrFail(const QString &path)
    {
        QString error;
        auto store = PrefsStore::open(path, &error);
        if (!store)
            qWarning() << error;
        return store;
    }

private slots:
    void firstOpenOfEmptyFolderGivesEmptyStore()
    {
        auto store = openOrFail(freshPath("empty"));
        QVERIFY(store);
        QVERIFY(store->keys().isEmpty());
        QVERIFY(!store->containsKey("settings.theme"));
        QVERIFY(!store->getString("settings.theme"));
    }

    void valuesKeepTheirTypeAcrossReopen()
    {
        const QString path = freshPath("types");
        {
            auto store = openOrFail(path);
            QVERIFY(store);
            store->setString("text", QStringLiteral("Привет, «мир»"));
            store->setString("empty", QString());
            store->setBool("on", true);
            store->setBool("off", false);
            store->setInt("big", Q_INT64_C(-5000000000));
            store->setInt("zero", 0);
            store->setString("changed", "was text");
            store->setInt("changed", 7);
            store->setString("gone", "x");
            store->remove("gone");
            // Memory changes before the disk does.
            QCOMPARE(store->getInt("changed"), std::optional<qint64>(7));
            QVERIFY(!store->containsKey("gone"));
            store->flush();
        }
        auto store = openOrFail(path);
        QVERIFY(store);
        QCOMPARE(store->getString("text"), std::optional<QString>(QStringLiteral("Привет, «мир»")));
        QCOMPARE(store->getString("empty"), std::optional<QString>(QString("")));
        QCOMPARE(store->getBool("on"), std::optional<bool>(true));
        QCOMPARE(store->getBool("off"), std::optional<bool>(false));
        QCOMPARE(store->getInt("big"), std::optional<qint64>(Q_INT64_C(-5000000000)));
        QCOMPARE(store->getInt("zero"), std::optional<qint64>(0));
        QCOMPARE(store->getInt("changed"), std::optional<qint64>(7));
        QVERIFY(!store->containsKey("gone"));
        // A value of another type reads as none rather than converted.
        QVERIFY(!store->getInt("on"));
        QVERIFY(!store->getString("on"));
        QVERIFY(!store->getBool("zero"));
        QVERIFY(!store->getString("changed"));
        auto keys = store->keys();
        keys.sort();
        QCOMPARE(keys, QStringList({"big", "changed", "empty", "off", "on", "text", "zero"}));
    }

    void unreadableFileIsReportedAndLeftUnchanged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << QByteArray("not a database at all\n");
        QByteArray damaged("SQLite format 3");
        damaged.append('\0');
        damaged.append(QByteArray(4080, '\x5a'));
        QTest::newRow("damaged header") << damaged;
    }

    void unreadableFileIsReportedAndLeftUnchanged()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("corrupt-%1.sqlite3").arg(QTest::currentDataTag()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        QString error;
        auto store = PrefsStore::open(path, &error);
        QVERIFY(!store);
        QVERIFY2(error.contains(path), qPrintable(error));
        QString readOnlyError;
        QVERIFY(!PrefsStore::openReadOnly(path, &readOnlyError));
        QVERIFY2(readOnlyError.contains(path), qPrintable(readOnlyError));

        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    void readOnlyOpenOfAMissingStoreCreatesNothing()
    {
        const QString path = freshPath("never-created");
        QString error;
        auto store = PrefsStore::openReadOnly(path, &error);
        QVERIFY2(store, qPrintable(error));
        QVERIFY(store->isReadOnly());
        QVERIFY(store->keys().isEmpty());
        QVERIFY(store->setString("k", "v").isFinished());
        QCOMPARE(store->getString("k"), std::optional<QString>("v"));
        store.reset();
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
    }

    // Another process is the writer: the read-only store sees what it committed (still in its
    // write-ahead journal) and its own changes never reach the files.
    void readOnlyOpenBesideTheWriterSeesItsValuesAndWritesNothing()
    {
        const QString path = freshPath("shared");
        auto writer = openOrFail(path);
        QVERIFY(writer);
        writer->setString("settings.theme", "dark");
        writer->setInt("settings.leadMinutes", 30);
        writer->flush();
        const QByteArray storeBefore = digest(path);
        const QByteArray journalBefore = digest(path + "-wal");

        QString error;
        auto reader = PrefsStore::openReadOnly(path, &error);
        QVERIFY2(reader, qPrintable(error));
        QCOMPARE(reader->getString("settings.theme"), std::optional<QString>("dark"));
        QCOMPARE(reader->getInt("settings.leadMinutes"), std::optional<qint64>(30));
        QSignalSpy keysChanged(reader.get(), &PrefsStore::keysChanged);
        QVERIFY(reader->setString("cache:x", "{}").isFinished());
        QVERIFY(reader->remove("settings.theme").isFinished());
        QCOMPARE(keysChanged.count(), 2);
        QVERIFY(reader->containsKey("cache:x"));
        reader->flush();
        reader.reset();

        QCOMPARE(digest(path), storeBefore);
        QCOMPARE(digest(path + "-wal"), journalBefore);
        writer.reset();
        auto reopened = openOrFail(path);
        QVERIFY(!reopened->containsKey("cache:x"));
        QCOMPARE(reopened->getString("settings.theme"), std::optional<QString>("dark"));
    }

    void writesCompleteOnTheWriterThreadWithoutBlockingTheUiThread()
    {
        const QString path = freshPath("busy");
        auto store = openOrFail(path);
        QVERIFY(store);

        // Another connection holds the write lock, so the disk write has to wait.
        QThread *completedOn = nullptr;
        QFuture<void> written;
        QFuture<void> observed;
        {
            QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
            locker.setDatabaseName(path);
            QVERIFY(locker.open());
            QSqlQuery lock(locker);
            QVERIFY(lock.exec("BEGIN EXCLUSIVE"));

            written = store->setString("key", "value");
            observed = written.then([&completedOn] { completedOn = QThread::currentThread(); });
            QCOMPARE(store->getString("key"), std::optional<QString>("value"));
            QTest::qWait(200);
            QVERIFY(!written.isFinished());

            QVERIFY(lock.exec("ROLLBACK"));
            lock.finish();
            locker.close();
        }
        QSqlDatabase::removeDatabase("locker");
        observed.waitForFinished();
        QVERIFY(completedOn != nullptr);
        QVERIFY(completedOn != QThread::currentThread());
    }

    void killedWriterKeepsEveryCommittedValue()
    {
        const QString path = freshPath("killed");
        QProcess child;
        child.start(PREFS_KILL_WRITER, {path});
        QVERIFY(child.waitForStarted());

        QByteArray output;
        qint64 lastCommitted = -1;
        while (lastCommitted < 300) {
            QVERIFY2(child.waitForReadyRead(10000), child.readAllStandardError().constData());
            output += child.readAllStandardOutput();
            const int end = output.lastIndexOf('\n');
            if (end > 0)
                lastCommitted = output.left(end).split('\n').last().toLongLong();
        }
        child.kill(); // SIGKILL: no chance to finish the write under way
        QVERIFY(child.waitForFinished());
        output += child.readAllStandardOutput();
        const int end = output.lastIndexOf('\n');
        lastCommitted = output.left(end).split('\n').last().toLongLong();

        auto store = openOrFail(path);
        QVERIFY(store);
        for (qint64 i = 0; i <= lastCommitted; ++i) {
            QCOMPARE(store->getInt(QStringLiteral("n%1").arg(i)), std::optional<qint64>(i));
            const auto text = store->getString(QStringLiteral("s%1").arg(i));
            QVERIFY(text && text->startsWith(QString::number(i) + 'x'));
        }
    }
};

QTEST_GUILESS_MAIN(PrefsStoreTest)
#include "tst_prefs_store.moc"
