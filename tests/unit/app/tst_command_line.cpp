#include "app/command_line.h"

#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void serviceAddresses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the window opens
        QTest::addColumn<QString>("launchApi");
        QTest::addColumn<QString>("newsApi");
        QTest::newRow("none") << QStringList{} << -1 << "" << "";
        QTest::newRow("both, a trailing slash dropped")
            << QStringList{"--launch-api", "http://127.0.0.1:8080/", "--news-api=https://news.example.org"} << -1
            << "http://127.0.0.1:8080" << "https://news.example.org";
        QTest::newRow("development instance") << QStringList{"--launch-api", "https://lldev.example.com"} << -1
                                              << "https://lldev.example.com" << "";
        QTest::newRow("file address refused") << QStringList{"--launch-api", "file:///etc"} << 2 << "" << "";
        QTest::newRow("no host refused") << QStringList{"--news-api", "https://"} << 2 << "" << "";
        QTest::newRow("custom scheme refused") << QStringList{"--news-api", "javascript:alert(1)"} << 2 << "" << "";
        QTest::newRow("a query would change every request") << QStringList{"--launch-api", "http://h/?mode=x"} << 2
                                                            << "" << "";
        QTest::newRow("missing value") << QStringList{"--launch-api"} << 2 << "" << "";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << "" << "";
        QTest::newRow("stray argument") << QStringList{"launches"} << 2 << "" << "";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "" << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "" << "";
    }

    void serviceAddresses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, launchApi);
        QFETCH(QString, newsApi);
        const CommandLine line = parseCommandLine(QStringList{"lumavere"} + arguments);
        QCOMPARE(line.exitCode.value_or(-1), exitCode);
        QCOMPARE(line.launchApiBase.value_or(QString()), launchApi);
        QCOMPARE(line.newsApiBase.value_or(QString()), newsApi);
        if (exitCode == 2) {
            QVERIFY(line.messageIsError);
            QVERIFY(line.message.startsWith("Lumavere: "));
        }
    }

    void consoleRuns_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the run goes on
        QTest::addColumn<QString>("asked"); // "next", "json", "ics:<file>", "refresh" or "window"
        QTest::addColumn<bool>("mayBeConsole");
        QTest::newRow("window") << QStringList{} << -1 << "window" << false;
        QTest::newRow("next") << QStringList{"--next"} << -1 << "next" << true;
        QTest::newRow("next as JSON") << QStringList{"--json", "--next"} << -1 << "json" << true;
        QTest::newRow("next from another service")
            << QStringList{"--next", "--launch-api", "http://127.0.0.1:9"} << -1 << "next" << true;
        QTest::newRow("export") << QStringList{"--export-ics", "a b.ics"} << -1 << "ics:a b.ics" << true;
        QTest::newRow("export with =") << QStringList{"--export-ics=launches.ics"} << -1 << "ics:launches.ics" << true;
        QTest::newRow("refresh followed") << QStringList{"--refresh-followed"} << -1 << "refresh" << true;
        QTest::newRow("refresh followed from another service")
            << QStringList{"--launch-api", "http://127.0.0.1:9", "--refresh-followed"} << -1 << "refresh" << true;
        QTest::newRow("refresh with next") << QStringList{"--refresh-followed", "--next"} << 2 << "" << true;
        QTest::newRow("refresh with export") << QStringList{"--export-ics", "a.ics", "--refresh-followed"} << 2 << "" << true;
        QTest::newRow("json alone") << QStringList{"--json"} << 2 << "" << false;
        QTest::newRow("both runs at once") << QStringList{"--next", "--export-ics", "a.ics"} << 2 << "" << true;
        QTest::newRow("export without a file") << QStringList{"--export-ics"} << 2 << "" << true;
        QTest::newRow("export to an empty name") << QStringList{"--export-ics="} << 2 << "" << true;
        // Taken as the address, which is then refused.
        QTest::newRow("option as an address") << QStringList{"--launch-api", "--next"} << 2 << "" << true;
        QTest::newRow("after the end of options") << QStringList{"--", "--next"} << 2 << "" << false;
        QTest::newRow("help with next") << QStringList{"--next", "--help"} << 0 << "" << true;
        // Help and version end before any window, so they run as the console runs do.
        QTest::newRow("help alone") << QStringList{"-h"} << 0 << "" << true;
        QTest::newRow("version alone") << QStringList{"--version"} << 0 << "" << true;
        QTest::newRow("version after an address") << QStringList{"--launch-api", "http://127.0.0.1:9", "-v"} << 0 << "" << true;
    }

    void consoleRuns()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, asked);
        QFETCH(bool, mayBeConsole);
        const QStringList all = QStringList{"lumavere"} + arguments;
        QCOMPARE(mayAskForConsoleRun(all), mayBeConsole);
        const CommandLine line = parseCommandLine(all);
        QCOMPARE(line.exitCode.value_or(-1), exitCode);
        if (exitCode == 2)
            QVERIFY(line.message.startsWith("Lumavere: "));
        if (exitCode != -1)
            return;
        const QString got = line.exportIcsPath     ? "ics:" + *line.exportIcsPath
                            : line.refreshFollowed ? QStringLiteral("refresh")
                            : line.json            ? QStringLiteral("json")
                            : line.next            ? QStringLiteral("next")
                                                   : QStringLiteral("window");
        QCOMPARE(got, asked);
        QCOMPARE(line.json, asked == "json");
    }

    void helpNamesTheOptionsAndVersionTheBuild()
    {
        const QString help = parseCommandLine({"lumavere", "--help"}).message;
        QVERIFY(help.contains("-h, --help"));
        QVERIFY(help.contains("-v, --version"));
        QVERIFY(help.contains("--launch-api <URL>"));
        QVERIFY(help.contains("--news-api <URL>"));
        QVERIFY(help.contains("--next"));
        QVERIFY(help.contains("--json"));
        QVERIFY(help.contains("--export-ics <ФАЙЛ>"));
        QVERIFY(help.contains("--refresh-followed"));
        QCOMPARE(parseCommandLine({"lumavere", "--version"}).message, QStringLiteral("Lumavere 0.1.0"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
