#include "core/utils/dates.h"

#include <QtTest>

#include <ctime>

using namespace std::chrono_literals;

namespace {

const QDateTime base(QDate(2025, 7, 5), QTime(11, 30), Qt::UTC);

QDateTime utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// Switches the machine's zone for one test; POSIX zone strings need no zone database.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const QByteArray &zone) : m_previous(qgetenv("TZ")), m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadPrevious)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    bool m_hadPrevious;
};

} // namespace

class TestDates : public QObject
{
    Q_OBJECT

private slots:
    void countdown_data()
    {
        QTest::addColumn<qint64>("remainingMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("lift-off now") << qint64(0) << QStringLiteral("T-00:00:00");
        QTest::newRow("one second after") << qint64(-1000) << QStringLiteral("T+00:00:01");
        QTest::newRow("part of a second after") << qint64(-400) << QStringLiteral("T+00:00:00");
        QTest::newRow("hours") << qint64((5 * 3600 + 3 * 60 + 9) * 1000) << QStringLiteral("T-05:03:09");
        QTest::newRow("passed") << qint64(-12000) << QStringLiteral("T+00:00:12");
        QTest::newRow("seconds truncated") << qint64(86400000 + 900) << QStringLiteral("T-1д 00:00:00");
        QTest::newRow("days") << qint64(((2 * 24 + 5) * 3600 + 3 * 60 + 9) * 1000) << QStringLiteral("T-2д 05:03:09");
        QTest::newRow("two weeks") << qint64(14 * 86400000LL) << QStringLiteral("T-14д 00:00:00");
        QTest::newRow("days after") << qint64(-(3 * 86400000LL + 1000)) << QStringLiteral("T+3д 00:00:01");
    }

    void countdown()
    {
        QFETCH(qint64, remainingMs);
        QFETCH(QString, text);
        QCOMPARE(Dates::countdown(base.addMSecs(remainingMs), base), text);
    }

    void relative_data()
    {
        QTest::addColumn<qint64>("differenceSeconds");
        QTest::addColumn<QString>("text");
        const qint64 minute = 60, hour = 3600, day = 86400;
        QTest::newRow("now") << qint64(0) << QStringLiteral("Сейчас");
        QTest::newRow("59 s ahead") << qint64(59) << QStringLiteral("Сейчас");
        QTest::newRow("59 s ago") << qint64(-59) << QStringLiteral("Сейчас");
        QTest::newRow("one minute ahead") << minute << QStringLiteral("Через 1 минуту");
        QTest::newRow("5 minutes ahead") << 5 * minute << QStringLiteral("Через 5 минут");
        QTest::newRow("59 minutes ago") << -59 * minute << QStringLiteral("59 минут назад");
        QTest::newRow("90 minutes ago") << -90 * minute << QStringLiteral("1 час назад");
        QTest::newRow("23 h 59 min ahead") << 23 * hour + 59 * minute << QStringLiteral("Через 23 часа");
        QTest::newRow("24 h ahead") << 24 * hour << QStringLiteral("Через 1 день");
        QTest::newRow("3 days ago") << -3 * day << QStringLiteral("3 дня назад");
        QTest::newRow("21 days ago") << -21 * day << QStringLiteral("21 день назад");
        QTest::newRow("29 days") << 29 * day << QStringLiteral("Через 29 дней");
        QTest::newRow("30 days") << 30 * day << QStringLiteral("Через 1 месяц");
        QTest::newRow("44 days") << 44 * day << QStringLiteral("Через 1 месяц");
        QTest::newRow("45 days") << 45 * day << QStringLiteral("Через 2 месяца");
        QTest::newRow("45 days ago") << -45 * day << QStringLiteral("2 месяца назад");
        QTest::newRow("364 days") << 364 * day << QStringLiteral("Через 12 месяцев");
        QTest::newRow("365 days") << 365 * day << QStringLiteral("Через 1 год");
        QTest::newRow("547 days") << 547 * day << QStringLiteral("Через 1 год");
        QTest::newRow("548 days") << 548 * day << QStringLiteral("Через 2 года");
        QTest::newRow("1825 days ago") << -1825 * day << QStringLiteral("5 лет назад");
    }

    void relative()
    {
        QFETCH(qint64, differenceSeconds);
        QFETCH(QString, text);
        QCOMPARE(Dates::relative(base.addSecs(differenceSeconds), base), text);
    }

    void formatsInUtc_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("full");
        QTest::newRow("July") << utc(2025, 7, 5, 14, 30) << QStringLiteral("5 июл 2025") << QStringLiteral("14:30")
                              << QStringLiteral("5 июля 2025, 14:30");
        QTest::newRow("May") << utc(2025, 5, 12, 9, 5) << QStringLiteral("12 мая 2025") << QStringLiteral("09:05")
                             << QStringLiteral("12 мая 2025, 09:05");
        QTest::newRow("September") << utc(2025, 9, 1, 0, 0) << QStringLiteral("1 сент 2025")
                                   << QStringLiteral("00:00") << QStringLiteral("1 сентября 2025, 00:00");
        QTest::newRow("November") << utc(2025, 11, 30, 23, 59) << QStringLiteral("30 нояб 2025")
                                  << QStringLiteral("23:59") << QStringLiteral("30 ноября 2025, 23:59");
        QTest::newRow("February") << utc(2026, 2, 1, 12, 0) << QStringLiteral("1 февр 2026")
                                  << QStringLiteral("12:00") << QStringLiteral("1 февраля 2026, 12:00");
    }

    void formatsInUtc()
    {
        QFETCH(QDateTime, instant);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, full);
        QCOMPARE(Dates::date(instant, true), date);
        QCOMPARE(Dates::time(instant, true), time);
        QCOMPARE(Dates::full(instant, true), full);
        QCOMPARE(Dates::dateTimeLine(instant, true), date + QStringLiteral(" • ") + time + QStringLiteral(" (UTC)"));
    }

    void formatsInLocalTime()
    {
        const ScopedTimeZone zone("MSK-3");
        QCOMPARE(Dates::dateTimeLine(utc(2025, 7, 5, 11, 30), false), QStringLiteral("5 июл 2025 • 14:30 (UTC+3)"));
        QCOMPARE(Dates::dateTimeLine(utc(2025, 7, 5, 11, 30), true), QStringLiteral("5 июл 2025 • 11:30 (UTC)"));
        QCOMPARE(Dates::full(utc(2025, 7, 5, 22, 30), false), QStringLiteral("6 июля 2025, 01:30"));
    }

    void zoneLabel_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("label");
        QTest::newRow("UTC") << QByteArray("UTC0") << QStringLiteral("UTC+0");
        QTest::newRow("east") << QByteArray("MSK-3") << QStringLiteral("UTC+3");
        QTest::newRow("west") << QByteArray("EST5") << QStringLiteral("UTC-5");
        QTest::newRow("west half hour") << QByteArray("NST3:30") << QStringLiteral("UTC-3:30");
        QTest::newRow("east half hour") << QByteArray("IST-5:30") << QStringLiteral("UTC+5:30");
        QTest::newRow("east quarter") << QByteArray("NPT-5:45") << QStringLiteral("UTC+5:45");
    }

    void zoneLabel()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, label);
        const ScopedTimeZone scoped(zone);
        QCOMPARE(Dates::zoneLabel(false), label);
        QCOMPARE(Dates::zoneLabel(true), QStringLiteral("UTC"));
    }

    void parseIsoDuration_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<qint64>("microseconds");
        const qint64 s = 1000000;
        QTest::newRow("empty") << QString() << false << qint64(0);
        QTest::newRow("zero") << QStringLiteral("PT0S") << true << qint64(0);
        QTest::newRow("minus an hour") << QStringLiteral("-PT1H") << true << -3600 * s;
        QTest::newRow("all designators") << QStringLiteral("P1DT2H3M4S") << true << (86400 + 7200 + 180 + 4) * s;
        QTest::newRow("hours and minutes") << QStringLiteral("PT1H30M") << true << 5400 * s;
        QTest::newRow("half second away from zero") << QStringLiteral("PT45.5S") << true << 46 * s;
        QTest::newRow("negative half second") << QStringLiteral("-PT45.5S") << true << -46 * s;
        QTest::newRow("fraction below half") << QStringLiteral("PT0.4S") << true << qint64(0);
        QTest::newRow("no P") << QStringLiteral("1H") << false << qint64(0);
        QTest::newRow("lower case") << QStringLiteral("pt1h") << false << qint64(0);
        QTest::newRow("years not understood") << QStringLiteral("P1Y") << true << qint64(0);
        QTest::newRow("weeks not understood") << QStringLiteral("P2W") << true << qint64(0);
        QTest::newRow("bare P") << QStringLiteral("P") << true << qint64(0);
        QTest::newRow("bare PT") << QStringLiteral("PT") << true << qint64(0);
        QTest::newRow("match anywhere") << QStringLiteral("xxPT2M") << true << 120 * s;
        QTest::newRow("rest ignored") << QStringLiteral("PT1H junk PT5H") << true << 3600 * s;
        QTest::newRow("digits that do not fit") << QStringLiteral("P99999999999999999999DT1S") << true << s;
        QTest::newRow("sum beyond range saturates")
            << QStringLiteral("P9223372036854775807D") << true << std::numeric_limits<qint64>::max();
        QTest::newRow("huge seconds saturate")
            << QStringLiteral("PT99999999999999999999.5S") << true << std::numeric_limits<qint64>::max();
    }

    void parseIsoDuration()
    {
        QFETCH(QString, text);
        QFETCH(bool, parses);
        QFETCH(qint64, microseconds);
        const auto parsed = Dates::parseIsoDuration(text.isNull() ? std::nullopt : std::optional<QString>(text));
        QCOMPARE(parsed.has_value(), parses);
        if (parses)
            QCOMPARE(parsed->count(), microseconds);
        QCOMPARE(Dates::parseIsoDuration(QString()).has_value(), false);
    }

    void tOffset_data()
    {
        QTest::addColumn<qint64>("microseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("before lift-off") << qint64(-90LL * 60 * 1000000) << QStringLiteral("T-01:30:00");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("T+00:00:00");
        QTest::newRow("after") << qint64(45LL * 1000000) << QStringLiteral("T+00:00:45");
        QTest::newRow("hours not reduced") << qint64(-100LL * 3600 * 1000000) << QStringLiteral("T-100:00:00");
        QTest::newRow("most negative")
            << std::numeric_limits<qint64>::min() << QStringLiteral("T-2562047788:00:54");
    }

    void tOffset()
    {
        QFETCH(qint64, microseconds);
        QFETCH(QString, text);
        QCOMPARE(Dates::tOffset(Dates::Duration(microseconds)), text);
    }
};

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
