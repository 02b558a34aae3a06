/*
 * Pins the exact wording of three text functions from profile_texts.h: the lead time label, the
 * cache line and the version line. The first two run over data rows chosen at the points where the
 * wording changes.
 */
#include "features/profile/data/profile_texts.h"

#include <QTest>

class ProfileTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void leadTimeLabel_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("label");
        QTest::newRow("5") << 5 << "5 мин";
        QTest::newRow("10") << 10 << "10 мин";
        QTest::newRow("30") << 30 << "30 мин";
        QTest::newRow("59") << 59 << "59 мин";
        // First value told in hours; the 59 row holds the other side of the limit.
        QTest::newRow("an hour") << 60 << "1 ч";
        // 90 / 60 is 1, and the remaining 30 minutes are dropped, not rounded up.
        QTest::newRow("whole hours only") << 90 << "1 ч";
        QTest::newRow("two hours") << 120 << "2 ч";
    }
    void leadTimeLabel()
    {
        QFETCH(int, minutes);
        QFETCH(QString, label);
        // The leading :: reaches the free function; the bare name would find this test method.
        QCOMPARE(::leadTimeLabel(minutes), label);
    }

    void cacheLine_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        // Russian plural forms: 21 takes the singular, 3 the form for few, 0 the form for many. 11
        // also takes the form for many, although it ends in 1.
        QTest::newRow("21") << 21 << "Кэш: 21 ответ • ll.thespacedevs.com";
        QTest::newRow("3") << 3 << "Кэш: 3 ответа • ll.thespacedevs.com";
        QTest::newRow("0") << 0 << "Кэш: 0 ответов • ll.thespacedevs.com";
        QTest::newRow("11") << 11 << "Кэш: 11 ответов • ll.thespacedevs.com";
    }
    void cacheLine()
    {
        QFETCH(int, count);
        QFETCH(QString, line);
        QCOMPARE(::cacheLine(count, QStringLiteral("https://ll.thespacedevs.com")), line);
    }

    void cacheLineNamesTheHostWithoutPortOrPath()
    {
        QCOMPARE(::cacheLine(1, QStringLiteral("http://127.0.0.1:8123/base")), QStringLiteral("Кэш: 1 ответ • 127.0.0.1"));
    }

    void versionLine()
    {
        QCOMPARE(::versionLine(QStringLiteral("0.1.0")), QStringLiteral("Lumavere 0.1.0 • Космос ближе каждый день"));
    }
};

QTEST_GUILESS_MAIN(ProfileTextsTest)
#include "tst_profile_texts.moc"
