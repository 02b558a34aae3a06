// Runs the real application binary the way a user starts it.

#include <QCryptographicHash>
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
