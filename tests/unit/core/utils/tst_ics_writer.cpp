#include "core/utils/ics_writer.h"

#include <QStringDecoder>
#include <QTimeZone>
#include <QtTest>

namespace {
// The physical lines of folded output, without their CRLF.
QList<QByteArray> physicalLines(const QByteArray &folded)
{
    QList<QByteArray> lines = folded.split('\n');
    lines.removeLast(); // after the final line end
    for (QByteArray &line : lines) {
        if (!line.endsWith('\r'))
            qFatal("line without CR: %s", line.constData());
        line.chop(1);
    }
    return lines;
}

// What a reader gets back after joining continuation lines.
QByteArray unfolded(const QByteArray &folded)
{
    return QByteArray(folded).replace("\r\n ", "").chopped(2);
}

bool isWholeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

IcsEvent sampleEvent(const QString &uid, const QString &summary)
{
    return IcsEvent{uid, QDateTime(QDate(2026, 12, 23), QTime(3, 0), QTimeZone(3 * 3600)), summary,
                    QStringLiteral("Плесецк"), 30};
}
} // namespace

class TestIcsWriter : public QObject
{
    Q_OBJECT

private slots:
    void escapeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain Cyrillic") << QStringLiteral("Союз-2.1б") << QStringLiteral("Союз-2.1б");
        QTest::newRow("separators") << QStringLiteral("a,b;c\\d") << QStringLiteral("a\\,b\\;c\\\\d");
        QTest::newRow("backslash then n stays two characters") << QStringLiteral("C:\\new") << QStringLiteral("C:\\\\new");
        QTest::newRow("LF, CRLF and lone CR are one break each")
            << QStringLiteral("1\n2\r\n3\r4") << QStringLiteral("1\\n2\\n3\\n4");
        QTest::newRow("injected property starts no line")
            << QStringLiteral("x\r\nEND:VEVENT\r\nBEGIN:VEVENT") << QStringLiteral("x\\nEND:VEVENT\\nBEGIN:VEVENT");
        QTest::newRow("other controls dropped, tab kept")
            << QStringLiteral("a\u0000b\u0007c\u001Bd\u007Fe\u0085f\tg") << QStringLiteral("abcdef\tg");
        QTest::newRow("colon and quotes untouched") << QStringLiteral("T: \"go\"") << QStringLiteral("T: \"go\"");
        QTest::newRow("emoji untouched") << QStringLiteral("🚀 старт") << QStringLiteral("🚀 старт");
    }

    void escapeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(IcsWriter::escapeText(text), escaped);
    }

    // Every physical line holds at most 75 octets, no UTF-8 character is cut, and unfolding
    // gives the line back.
    void foldLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("physicalLineCount");
        const QString p = QStringLiteral("SUMMARY:"); // 8 octets
        QTest::newRow("short") << p + QStringLiteral("Старт") << 1;
        QTest::newRow("exactly 75 octets") << p + QString(67, u'a') << 1;
        QTest::newRow("76 octets") << p + QString(68, u'a') << 2;
        // 8 + 66 = 74 octets, then a two-octet letter that would end at octet 76.
        QTest::newRow("Cyrillic across the limit") << p + QString(66, u'a') + QStringLiteral("жжж") << 2;
        // 8 + 67 = 75: the letter starts the next line.
        QTest::newRow("Cyrillic right after the limit") << p + QString(67, u'a') + QStringLiteral("ж") << 2;
        // A four-octet emoji ending on the limit, then one, two and three octets past it.
        QTest::newRow("emoji ending on the limit") << p + QString(63, u'a') + QStringLiteral("🚀") << 1;
        QTest::newRow("emoji one octet over") << p + QString(64, u'a') + QStringLiteral("🚀") << 2;
        QTest::newRow("emoji two octets over") << p + QString(65, u'a') + QStringLiteral("🚀") << 2;
        QTest::newRow("emoji three octets over") << p + QString(66, u'a') + QStringLiteral("🚀") << 2;
        QTest::newRow("long Cyrillic over three lines") << p + QString(100, u'ф') << 3;
        QTest::newRow("emoji only") << p + QString(QStringLiteral("🚀")).repeated(40) << 3;
    }

    void foldLine()
    {
        QFETCH(QString, line);
        QFETCH(int, physicalLineCount);
        const QByteArray folded = IcsWriter::foldLine(line);
        QVERIFY(folded.endsWith("\r\n"));
        const QList<QByteArray> lines = physicalLines(folded);
        QCOMPARE(lines.size(), physicalLineCount);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].size() <= 75, lines[i].constData());
            QVERIFY2(i == 0 || lines[i].startsWith(' '), lines[i].constData());
            const QByteArray content = i == 0 ? lines[i] : lines[i].mid(1);
            QVERIFY2(isWholeUtf8(content), content.toHex().constData());
            // A line is folded only where it had to be.
            if (i + 1 < lines.size())
                QVERIFY(lines[i].size() > 71);
        }
        QCOMPARE(unfolded(folded), line.toUtf8());
    }

    void calendarHoldsOneWellFormedEventPerLaunch()
    {
        const QDateTime stamp(QDate(2026, 12, 15), QTime(17, 0, 5), Qt::UTC);
        IcsEvent bare{QStringLiteral("launch-b@lumavere"), QDateTime(QDate(2027, 1, 2), QTime(0, 0), Qt::UTC),
                      QStringLiteral("Без места"), std::nullopt, std::nullopt};
        const QByteArray ics = IcsWriter::calendar(
            {sampleEvent(QStringLiteral("launch-a@lumavere"), QStringLiteral("x\nEND:VEVENT")), bare}, stamp);
        const QList<QByteArray> lines = physicalLines(ics);
        QCOMPARE(lines.first(), "BEGIN:VCALENDAR");
        QCOMPARE(lines.last(), "END:VCALENDAR");
        QVERIFY(lines.contains("VERSION:2.0"));
        QVERIFY(lines.contains("PRODID:-//Lumavere//Lumavere//RU"));
        QCOMPARE(lines.count("BEGIN:VEVENT"), 2);
        QCOMPARE(lines.count("END:VEVENT"), 2);
        QCOMPARE(lines.count("DTSTAMP:20261215T170005Z"), 2);
        QVERIFY(lines.contains("DTSTART:20261223T000000Z")); // 03:00 at UTC+3
        QVERIFY(lines.contains("SUMMARY:x\\nEND:VEVENT"));
        QVERIFY(lines.contains(QStringLiteral("LOCATION:Плесецк").toUtf8()));
        QCOMPARE(lines.count("BEGIN:VALARM"), 1);
        QVERIFY(lines.contains("TRIGGER:-PT30M"));
        QVERIFY(lines.contains("ACTION:DISPLAY"));
        // The event without place or alarm has neither.
        const qsizetype second = lines.lastIndexOf("BEGIN:VEVENT");
        const QList<QByteArray> bareLines = lines.mid(second);
        QVERIFY(std::none_of(bareLines.cbegin(), bareLines.cend(),
                             [](const QByteArray &l) { return l.startsWith("LOCATION") || l.startsWith("BEGIN:VALARM"); }));
    }

    // Exporting again later gives the same UIDs and differs only in its time stamps, so a
    // calendar that imports both updates its events instead of doubling them.
    void laterExportDiffersOnlyInTheStamp()
    {
        const QList<IcsEvent> events{sampleEvent(QStringLiteral("launch-1f0e;x@lumavere"), QStringLiteral("Старт")),
                                     sampleEvent(QStringLiteral("launch-2@lumavere"), QStringLiteral("Ещё"))};
        const QDateTime first(QDate(2026, 12, 15), QTime(17, 0), Qt::UTC);
        const QByteArray earlier = IcsWriter::calendar(events, first);
        const QByteArray later = IcsWriter::calendar(events, first.addDays(3));
        QVERIFY(earlier != later);
        QCOMPARE(QByteArray(earlier).replace("DTSTAMP:20261215T170000Z", "DTSTAMP:X"),
                 QByteArray(later).replace("DTSTAMP:20261218T170000Z", "DTSTAMP:X"));
        QVERIFY(earlier.contains("\r\nUID:launch-1f0e\\;x@lumavere\r\n"));
        QVERIFY(earlier.contains("\r\nUID:launch-2@lumavere\r\n"));
    }

    void alarmTrigger_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("ten before") << 10 << QStringLiteral("-PT10M");
        QTest::newRow("at the start") << 0 << QStringLiteral("-PT0M");
        QTest::newRow("a day before") << 1440 << QStringLiteral("-PT1440M");
        QTest::newRow("after the start") << -5 << QStringLiteral("PT5M");
    }

    void alarmTrigger()
    {
        QFETCH(int, minutes);
        QFETCH(QString, trigger);
        QCOMPARE(IcsWriter::alarmTrigger(minutes), trigger);
    }
};

QTEST_GUILESS_MAIN(TestIcsWriter)
#include "tst_ics_writer.moc"
