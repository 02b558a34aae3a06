#include "app/console/next_launches.h"
#include "app/console/terminal_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <ctime>

namespace {
const QDateTime now(QDate(2025, 7, 5), QTime(9, 0), Qt::UTC);

Launch launchAt(const QString &id, const QDateTime &net, bool withPad = true)
{
    QJsonObject json{{"id", id}, {"name", "Союз-2.1б | Прогресс МС-" + id}, {"net", net.toString(Qt::ISODate)}};
    if (withPad)
        json.insert("pad", QJsonObject{{"id", 31},
                                       {"name", "Site 31/6"},
                                       {"location", QJsonObject{{"id", 15}, {"name", "Baikonur Cosmodrome, Kazakhstan"}}}});
    return Launch::fromJson(json);
}

QStringList idsOf(const QList<Launch> &launches)
{
    QStringList ids;
    for (const Launch &launch : launches)
        ids << launch.id();
    return ids;
}
} // namespace

class TestNextLaunches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Europe/Moscow");
        tzset();
    }

    void launchesAhead_data()
    {
        QTest::addColumn<QList<Launch>>("listed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("ids");
        const Launch past = launchAt("past", now.addSecs(-60));
        const Launch atNow = launchAt("now", now);
        const Launch soon = launchAt("soon", now.addSecs(1));
        const Launch later = launchAt("later", now.addDays(2));
        const Launch latest = launchAt("latest", now.addDays(9));
        QTest::newRow("nothing listed") << QList<Launch>{} << 1 << QStringList{};
        QTest::newRow("only the past") << QList<Launch>{past, atNow} << 1 << QStringList{};
        QTest::newRow("one second ahead counts") << QList<Launch>{past, atNow, soon, later} << 1 << QStringList{"soon"};
        QTest::newRow("earliest first whatever the order")
            << QList<Launch>{latest, past, later, soon} << 5 << QStringList{"soon", "later", "latest"};
        QTest::newRow("limit") << QList<Launch>{soon, later, latest} << 2 << QStringList{"soon", "later"};
    }

    void launchesAhead()
    {
        QFETCH(QList<Launch>, listed);
        QFETCH(int, limit);
        QFETCH(QStringList, ids);
        QCOMPARE(idsOf(::launchesAhead(listed, now, limit)), ids);
    }

    void line_data()
    {
        QTest::addColumn<bool>("utc");
        QTest::addColumn<QString>("line");
        QTest::newRow("local time") << false << QStringLiteral("Союз-2.1б | Прогресс МС-30 | 7 июл 2025 • 17:03 (UTC+3) | T-2д 05:03:09");
        QTest::newRow("UTC setting") << true << QStringLiteral("Союз-2.1б | Прогресс МС-30 | 7 июл 2025 • 14:03 (UTC) | T-2д 05:03:09");
    }

    void line()
    {
        QFETCH(bool, utc);
        QFETCH(QString, line);
        const Launch launch = launchAt("30", now.addDays(2).addSecs(5 * 3600 + 3 * 60 + 9));
        QCOMPARE(nextLaunchLine(launch, now, utc), line);
    }

    void terminalText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString esc(QChar(0x1b));
        QTest::newRow("plain text and line ends stay") << "Прогресс МС-30\nAB" << "Прогресс МС-30\nAB";
        QTest::newRow("colour (CSI)") << esc + "[31;1mRed" + esc + "[0m" << "Red";
        QTest::newRow("cursor up and erase line") << "a" + esc + "[1A" + esc + "[2Kb" << "ab";
        QTest::newRow("window title (OSC, BEL)") << esc + "]0;pwned\x07Title" << "Title";
        QTest::newRow("window title (OSC, ESC \\)") << esc + "]2;pwned" + esc + "\\Title" << "Title";
        QTest::newRow("hyperlink (OSC 8)") << esc + "]8;;http://x" + esc + "\\link" + esc + "]8;;" + esc + "\\" << "link";
        QTest::newRow("device control string") << esc + "Pq#0;2;0;0;0" + esc + "\\ok" << "ok";
        QTest::newRow("reset (ESC c)") << "a" + esc + "cb" << "ab";
        QTest::newRow("carriage return, backspace, bell, tab")
            << QStringLiteral("hidden\rshown\b\x07\t!") << "hiddenshown!";
        QTest::newRow("DEL and C1") << QString("a") + QChar(0x7f) + QChar(0x85) + QChar(0x8d) + "b" << "ab";
        QTest::newRow("8-bit CSI") << QString(QChar(0x9b)) + "2Jcleared" << "cleared";
        QTest::newRow("8-bit OSC to ST") << QString(QChar(0x9d)) + "0;t" + QChar(0x9c) + "x" << "x";
        QTest::newRow("unterminated OSC drops the rest") << "x" + esc + "]0;never ends" << "x";
        QTest::newRow("lone ESC at the end") << "x" + esc << "x";
        QTest::newRow("emoji and markup stay") << "🚀 <b>&amp;</b>" << "🚀 <b>&amp;</b>";
    }

    void terminalText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(::terminalText(text), shown);
    }

    // The line is made safe for a terminal; the JSON keeps the text as the service gave it.
    void aHostileTitleIsDefusedInTheLineAndIntactInJson()
    {
        const QString title = QStringLiteral("\x1b]0;owned\x07\x1b[2J\x1b[1AStarship\r | Flight 12");
        const Launch launch = Launch::fromJson(
            {{"id", "x"}, {"name", title}, {"net", now.addSecs(60).toString(Qt::ISODate)}});
        QCOMPARE(nextLaunchLine(launch, now, true), QStringLiteral("Starship | Flight 12 | 5 июл 2025 • 09:01 (UTC) | T-00:01:00"));

        const QByteArray json = QJsonDocument(nextLaunchesJson({launch}, now, true)).toJson();
        QVERIFY(!json.contains('\x1b'));
        const QJsonObject listed = QJsonDocument::fromJson(json).object().value("launches").toArray().first().toObject();
        QCOMPARE(listed.value("title").toString(), title);
    }

    void jsonListsEveryFieldAStatusBarNeeds()
    {
        const QList<Launch> launches{launchAt("30", now.addSecs(3600)), launchAt("31", now.addDays(1), false)};
        const QJsonArray listed = nextLaunchesJson(launches, now, true).value("launches").toArray();
        QCOMPARE(listed.size(), 2);
        const QJsonObject first = listed.at(0).toObject();
        QCOMPARE(first.keys(), QStringList({"countdown", "dateTime", "id", "net", "place", "title"}));
        QCOMPARE(first.value("id").toString(), QStringLiteral("30"));
        QCOMPARE(first.value("title").toString(), QStringLiteral("Союз-2.1б | Прогресс МС-30"));
        QCOMPARE(first.value("net").toString(), QStringLiteral("2025-07-05T10:00:00Z"));
        QCOMPARE(first.value("dateTime").toString(), QStringLiteral("5 июл 2025 • 10:00 (UTC)"));
        QCOMPARE(first.value("countdown").toString(), QStringLiteral("T-01:00:00"));
        QCOMPARE(first.value("place").toString(), QStringLiteral("Baikonur Cosmodrome"));
        QVERIFY(listed.at(1).toObject().value("place").isNull());
        QVERIFY(nextLaunchesJson({}, now, true).value("launches").toArray().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNextLaunches)
#include "tst_next_launches.moc"
