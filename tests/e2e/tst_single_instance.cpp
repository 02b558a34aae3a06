// One window per data folder, with the real application binary: later starts bring the running
// window forward and end, another data folder gets its own window, and a killed window's lock
// is taken over; a run's question that comes while the window starts is answered.

#include "app/single_instance.h"
#include "core/storage/store_lock_path.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

namespace {

// Every start of a test shares its runtime folder, as the starts of one session do.
class DataFolder
{
public:
    explicit DataFolder(const QString &runtimeDir) : m_runtimeDir(runtimeDir) {}

    QString storePath() const { return m_home.filePath(QStringLiteral("Lumavere/prefs.sqlite3")); }

    std::unique_ptr<QProcess> start() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_home.path());
        env.insert("XDG_RUNTIME_DIR", m_runtimeDir);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        auto app = std::make_unique<QProcess>();
        app->setProcessEnvironment(env);
        app->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app->start(LUMAVERE_APP_PATH, {});
        app->waitForStarted();
        return app;
    }

    // The process named in the writer lock, 0 while no one holds it.
    qint64 lockHolder() const
    {
        QLockFile lock(storeLockPath(storePath()));
        qint64 pid = 0;
        QString host, name;
        return lock.getLockInfo(&pid, &host, &name) ? pid : 0;
    }

private:
    QTemporaryDir m_home;
    QString m_runtimeDir;
};

// Waits until `window` holds the lock of `folder` (it has become the folder's window).
bool becomesTheWindow(const DataFolder &folder, const QProcess &window)
{
    QDeadlineTimer deadline(60000);
    while (folder.lockHolder() != window.processId() && !deadline.hasExpired()) {
        if (window.state() != QProcess::Running)
            return false;
        QTest::qWait(50);
    }
    return folder.lockHolder() == window.processId();
}

// Whether a later start ended by itself with status 0.
bool handsOverAndEnds(QProcess &start)
{
    if (start.state() != QProcess::NotRunning && !start.waitForFinished(60000))
        return false;
    return start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0;
}

void stop(QProcess &app)
{
    app.kill();
    app.waitForFinished();
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterStartsBringTheRunningWindowForward()
    {
        DataFolder folder(m_runtime.path());
        const auto first = folder.start();
        QVERIFY(becomesTheWindow(folder, *first));

        for (int start = 2; start <= 3; ++start) {
            const auto later = folder.start();
            QVERIFY2(handsOverAndEnds(*later), qPrintable(QStringLiteral("start %1").arg(start)));
            QCOMPARE(first->state(), QProcess::Running);
            QCOMPARE(folder.lockHolder(), first->processId());
        }

        DataFolder other(m_runtime.path());
        const auto otherWindow = other.start();
        QVERIFY(becomesTheWindow(other, *otherWindow));
        QCOMPARE(first->state(), QProcess::Running);
        stop(*otherWindow);
        stop(*first);
    }

    // A window killed outright leaves its lock file and its socket behind.
    void theNextStartTakesOverFromAKilledWindow()
    {
        DataFolder folder(m_runtime.path());
        const auto killed = folder.start();
        QVERIFY(becomesTheWindow(folder, *killed));
        stop(*killed);
        QVERIFY(QFile::exists(storeLockPath(folder.storePath())));

        const auto next = folder.start();
        QVERIFY(becomesTheWindow(folder, *next));
        // It listens where the killed window did: a later start is answered.
        const auto later = folder.start();
        QVERIFY(handsOverAndEnds(*later));
        QCOMPARE(next->state(), QProcess::Running);
        stop(*next);
    }

    void twoStartsAtOnceGiveOneWindow()
    {
        DataFolder folder(m_runtime.path());
        const auto one = folder.start();
        const auto two = folder.start();
        QDeadlineTimer deadline(60000);
        while (one->state() == QProcess::Running && two->state() == QProcess::Running && !deadline.hasExpired())
            QTest::qWait(50);
        QProcess &ended = one->state() == QProcess::Running ? *two : *one;
        QProcess &window = &ended == one.get() ? *two : *one;
        QVERIFY(handsOverAndEnds(ended));
        QVERIFY(becomesTheWindow(folder, window));
        stop(window);
    }

    // A console run holds the lock for a moment without a window: a start waits for it.
    void aStartWaitsWhileAnotherProcessHoldsTheLock()
    {
        DataFolder folder(m_runtime.path());
        QVERIFY(QDir().mkpath(QFileInfo(folder.storePath()).absolutePath()));
        QLockFile consoleRun(storeLockPath(folder.storePath()));
        QVERIFY(consoleRun.tryLock(0));

        const auto window = folder.start();
        QVERIFY(!window->waitForFinished(2000));
        QCOMPARE(folder.lockHolder(), QCoreApplication::applicationPid());
        consoleRun.unlock();
        QVERIFY(becomesTheWindow(folder, *window));
        stop(*window);
    }

    void aHolderThatNeverAnswersEndsTheWaitWithAnError()
    {
        DataFolder folder(m_runtime.path());
        QVERIFY(QDir().mkpath(QFileInfo(folder.storePath()).absolutePath()));
        QLockFile stuck(storeLockPath(folder.storePath()));
        QVERIFY(stuck.tryLock(0));

        int exitCode = -1;
        QVERIFY(!SingleInstance::claim(folder.storePath(), &exitCode, 300));
        QCOMPARE(exitCode, 1);
    }

    // A run that asks while the window is still starting waits, and has its answer once the
    // window can give one.
    void aQueryDuringStartUpIsAnsweredOnceTheWindowCan()
    {
        DataFolder folder(m_runtime.path());
        QVERIFY(QDir().mkpath(QFileInfo(folder.storePath()).absolutePath()));
        int exitCode = -1;
        const std::unique_ptr<SingleInstance> window = SingleInstance::claim(folder.storePath(), &exitCode);
        QVERIFY(window);

        const QString storePath = folder.storePath();
        std::future<std::optional<QByteArray>> reply = std::async(std::launch::async, [storePath] {
            return SingleInstance::ask(storePath, QByteArrayLiteral("next {}\n"), 30000);
        });
        const auto answered = [&reply] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        QTest::qWait(300); // the line arrives; nothing can answer it yet
        QVERIFY(!answered());

        window->answerQueriesWith([](const QByteArray &line) {
            return QtFuture::makeReadyFuture(QByteArrayLiteral("answer to ") + line);
        });
        QVERIFY(QTest::qWaitFor(answered, 30000));
        QCOMPARE(reply.get(), std::optional<QByteArray>(QByteArrayLiteral("answer to next {}\n")));
    }

private:
    QTemporaryDir m_runtime;
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
