// Runs the real application binary the way a user starts it.

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
QProcessEnvironment appEnvironment(const QString &dataHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", dataHome);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    return env;
}

QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void startsAndStaysUpWithAFreshStore()
    {
        QTemporaryDir home;
        QProcess app;
        app.setProcessEnvironment(appEnvironment(home.path()));
        app.start(LUMAVERE_APP_PATH, {});
        QVERIFY(app.waitForStarted());
        QVERIFY2(!app.waitForFinished(4000), app.readAllStandardError().constData());
        QVERIFY(QFile::exists(home.filePath("Lumavere/prefs.sqlite3")));
        app.kill();
        app.waitForFinished();
    }

    // A user service manager that never answers holds start-up only for a few seconds: the
    // application says reminders are unavailable and opens its window.
    void opensWhenTheServiceManagerNeverAnswers()
    {
        QTemporaryDir home;
        QTemporaryDir bin;
        QFile systemctl(bin.filePath("systemctl"));
        QVERIFY(systemctl.open(QIODevice::WriteOnly));
        systemctl.write("#!/bin/sh\nexec sleep 600\n");
        systemctl.close();
        QVERIFY(systemctl.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        QProcessEnvironment env = appEnvironment(home.path());
        env.insert("PATH", bin.path() + ':' + env.value("PATH"));
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(LUMAVERE_APP_PATH, {});
        QVERIFY(app.waitForStarted());
        const QByteArray unavailable = QStringLiteral("Lumavere: напоминания недоступны").toUtf8();
        QByteArray errors;
        QDeadlineTimer deadline(30000);
        while (!errors.contains(unavailable) && app.state() == QProcess::Running && !deadline.hasExpired()) {
            app.waitForReadyRead(200);
            errors += app.readAllStandardError();
        }
        QVERIFY2(errors.contains(unavailable), errors.constData());
        QVERIFY2(!app.waitForFinished(3000), app.readAllStandardError().constData());
        app.kill();
        app.waitForFinished();
    }

    void refusesToStartOnAnUnreadableStoreAndLeavesItAlone()
    {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath("Lumavere"));
        const QString storePath = home.filePath("Lumavere/prefs.sqlite3");
        QFile store(storePath);
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write("this is not a preferences store, and it is the user's data\n");
        store.close();
        const QByteArray before = digest(storePath);

        QProcess app;
        app.setProcessEnvironment(appEnvironment(home.path()));
        app.start(LUMAVERE_APP_PATH, {});
        QVERIFY(app.waitForFinished(20000));
        QVERIFY(app.exitCode() != 0);
        const QList<QByteArray> lines = app.readAllStandardError().split('\n');
        const auto reason = std::find_if(lines.begin(), lines.end(),
                                         [](const QByteArray &line) { return line.startsWith("Lumavere: "); });
        QVERIFY(reason != lines.end());
        QVERIFY(reason->contains(storePath.toUtf8()));
        QCOMPARE(digest(storePath), before);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
