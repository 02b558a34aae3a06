#include "core/utils/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <ctime>

namespace {

// The member "v" of a one-member object written as JSON text.
QJsonObject holding(const QByteArray &value)
{
    return QJsonDocument::fromJson("{\"v\": " + value + "}").object();
}

} // namespace

class TestJsonReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Texts without a zone are local time; pin the zone so that they have a known offset.
        qputenv("TZ", "MSK-3");
        tzset();
    }

    void obj()
    {
        QCOMPARE(JsonReader::obj(holding(R"({"a": 1})"), u"v")->value("a").toInt(), 1);
        QVERIFY(!JsonReader::obj(holding("[{}]"), u"v"));
        QVERIFY(!JsonReader::obj(holding("null"), u"v"));
        QVERIFY(!JsonReader::obj(holding("1"), u"missing"));
    }

    void objList_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("objects kept in order") << QByteArray(R"([{"id": 1}, null, 5, "x", [], {"id": 2}])")
                                               << QList<int>{1, 2};
        QTest::newRow("object is not a list") << QByteArray(R"({"id": 1})") << QList<int>{};
        QTest::newRow("null") << QByteArray("null") << QList<int>{};
        QTest::newRow("text") << QByteArray(R"("[]")") << QList<int>{};
    }

    void objList()
    {
        QFETCH(QByteArray, value);
        QFETCH(QList<int>, ids);
        QList<int> read;
        for (const QJsonObject &object : JsonReader::objList(holding(value), u"v"))
            read.append(object.value("id").toInt());
        QCOMPARE(read, ids);
    }

    void str_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("orNull");
        const std::optional<QString> none;
        QTest::newRow("text") << QByteArray(R"("abc")") << QStringLiteral("abc") << std::optional<QString>("abc");
        QTest::newRow("spaces") << QByteArray(R"("  ")") << QStringLiteral("  ") << std::optional<QString>("  ");
        QTest::newRow("empty text") << QByteArray(R"("")") << QString() << none;
        QTest::newRow("null gives fallback") << QByteArray("null") << QStringLiteral("fallback") << none;
        QTest::newRow("integer") << QByteArray("7") << QStringLiteral("7") << none;
        QTest::newRow("real") << QByteArray("2.5") << QStringLiteral("2.5") << none;
        QTest::newRow("whole real") << QByteArray("4.0") << QStringLiteral("4") << none;
        QTest::newRow("boolean") << QByteArray("true") << QStringLiteral("true") << none;
        QTest::newRow("list") << QByteArray("[1, \"a\"]") << QStringLiteral("[1,\"a\"]") << none;
        QTest::newRow("object") << QByteArray(R"({"a": null})") << QStringLiteral("{\"a\":null}") << none;
    }

    // A text far longer than any the services write is cut, never inside a character.
    void longTextsAreCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString limit(20000, u'a');
        QTest::newRow("at the limit, whole") << limit << limit;
        QTest::newRow("one more, cut") << limit + u'b' << QString(19999, u'a') + QChar(0x2026);
        QTest::newRow("a megabyte, cut") << QString(1 << 20, u'x') << QString(19999, u'x') + QChar(0x2026);
        const QString rocket = QStringLiteral("🚀");
        QTest::newRow("an emoji across the cut") << QString(19998, u'a') + rocket + u'b'
                                                 << QString(19998, u'a') + QChar(0x2026);
    }

    void longTextsAreCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        const QJsonObject json{{"v", text}};
        QCOMPARE(JsonReader::str(json, u"v"), kept);
        QCOMPARE(JsonReader::strOrNull(json, u"v"), std::optional<QString>(kept));
    }

    void str()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, orNull);
        const QJsonObject json = holding(value);
        QCOMPARE(JsonReader::str(json, u"v", QStringLiteral("fallback")), text.isEmpty() ? QString() : text);
        QCOMPARE(JsonReader::strOrNull(json, u"v"), orNull);
        QCOMPARE(JsonReader::str(json, u"missing"), QString());
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("intOf");
        QTest::addColumn<std::optional<qint64>>("intOrNull");
        QTest::addColumn<std::optional<double>>("doubleOrNull");
        using I = std::optional<qint64>;
        using D = std::optional<double>;
        QTest::newRow("integer") << QByteArray("3") << qint64(3) << I(3) << D(3.0);
        QTest::newRow("big integer") << QByteArray("9007199254740993") << qint64(9007199254740993) << I(9007199254740993)
                                     << D(9007199254740992.0);
        QTest::newRow("real") << QByteArray("4.9") << qint64(4) << I(4) << D(4.9);
        QTest::newRow("negative real") << QByteArray("-4.9") << qint64(-4) << I(-4) << D(-4.9);
        QTest::newRow("huge real") << QByteArray("1e300") << std::numeric_limits<qint64>::max()
                                   << I(std::numeric_limits<qint64>::max()) << D(1e300);
        QTest::newRow("text of digits") << QByteArray(R"("42")") << qint64(42) << I() << D(42.0);
        QTest::newRow("text with spaces and sign") << QByteArray(R"(" +42 ")") << qint64(42) << I() << D(42.0);
        QTest::newRow("hex text") << QByteArray(R"("0x1F")") << qint64(31) << I() << D();
        QTest::newRow("negative hex text") << QByteArray(R"("-0x1f")") << qint64(-31) << I() << D();
        QTest::newRow("text of a real") << QByteArray(R"("4.2")") << qint64(0) << I() << D(4.2);
        QTest::newRow("text of a real 2.5") << QByteArray(R"("2.5")") << qint64(0) << I() << D(2.5);
        QTest::newRow("text too big") << QByteArray(R"("9223372036854775808")") << qint64(0) << I()
                                      << D(9223372036854775808.0);
        QTest::newRow("most negative text") << QByteArray(R"("-9223372036854775808")")
                                            << std::numeric_limits<qint64>::min() << I() << D(-9223372036854775808.0);
        QTest::newRow("bare sign") << QByteArray(R"("-")") << qint64(0) << I() << D();
        QTest::newRow("bare hex prefix") << QByteArray(R"("0x")") << qint64(0) << I() << D();
        QTest::newRow("not a number") << QByteArray(R"("abc")") << qint64(0) << I() << D();
        QTest::newRow("boolean") << QByteArray("true") << qint64(0) << I() << D();
        QTest::newRow("null") << QByteArray("null") << qint64(0) << I() << D();
        QTest::newRow("list") << QByteArray("[1]") << qint64(0) << I() << D();
    }

    void numbers()
    {
        QFETCH(QByteArray, value);
        QFETCH(qint64, intOf);
        QFETCH(std::optional<qint64>, intOrNull);
        QFETCH(std::optional<double>, doubleOrNull);
        const QJsonObject json = holding(value);
        QCOMPARE(JsonReader::intOf(json, u"v"), intOf);
        QCOMPARE(JsonReader::intOrNull(json, u"v"), intOrNull);
        QCOMPARE(JsonReader::doubleOrNull(json, u"v"), doubleOrNull);
    }

    void boolOf_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("result");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("text true") << QByteArray(R"("true")") << false;
        QTest::newRow("one") << QByteArray("1") << false;
        QTest::newRow("text one") << QByteArray(R"("1")") << false;
        QTest::newRow("null") << QByteArray("null") << false;
    }

    void boolOf()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, result);
        QCOMPARE(JsonReader::boolOf(holding(value), u"v"), result);
    }

    void dateOrNull_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QDateTime>("instant");
        const auto at = [](int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
        };
        const QDateTime none;
        QTest::newRow("service form") << QByteArray(R"("2025-07-05T14:30:00Z")") << at(2025, 7, 5, 14, 30);
        QTest::newRow("lower z") << QByteArray(R"("2025-07-05T14:30:00z")") << at(2025, 7, 5, 14, 30);
        QTest::newRow("offset") << QByteArray(R"("2025-07-05T14:30:00+03:00")") << at(2025, 7, 5, 11, 30);
        QTest::newRow("offset without colon") << QByteArray(R"("2025-07-05T14:30:00-0130")") << at(2025, 7, 5, 16, 0);
        QTest::newRow("offset hours only") << QByteArray(R"("2025-07-05T14:30+05")") << at(2025, 7, 5, 9, 30);
        QTest::newRow("fraction") << QByteArray(R"("2025-07-05T14:30:00.123456Z")") << at(2025, 7, 5, 14, 30, 0, 123);
        QTest::newRow("comma fraction") << QByteArray(R"("2025-07-05T14:30:00,5Z")") << at(2025, 7, 5, 14, 30, 0, 500);
        QTest::newRow("space separator") << QByteArray(R"("2025-07-05 14:30:00Z")") << at(2025, 7, 5, 14, 30);
        QTest::newRow("no dashes or colons") << QByteArray(R"("20250705T143000Z")") << at(2025, 7, 5, 14, 30);
        QTest::newRow("hours only") << QByteArray(R"("2025-07-05T14Z")") << at(2025, 7, 5, 14, 0);
        QTest::newRow("six-digit year") << QByteArray(R"("+102025-07-05T00:00:00Z")") << at(102025, 7, 5, 0, 0);
        QTest::newRow("negative year") << QByteArray(R"("-0001-01-01T00:00:00Z")") << at(-2, 1, 1, 0, 0);
        QTest::newRow("year zero") << QByteArray(R"("0000-03-01T00:00:00Z")") << at(-1, 3, 1, 0, 0);
        QTest::newRow("local time") << QByteArray(R"("2025-07-05T14:30:00")") << at(2025, 7, 5, 11, 30);
        QTest::newRow("date only is local midnight") << QByteArray(R"("2025-07-05")") << at(2025, 7, 4, 21, 0);
        QTest::newRow("compact date") << QByteArray(R"("20250705")") << at(2025, 7, 4, 21, 0);
        QTest::newRow("empty") << QByteArray(R"("")") << none;
        QTest::newRow("number") << QByteArray("1751725800") << none;
        QTest::newRow("not a date") << QByteArray(R"("not a date")") << none;
        QTest::newRow("three-digit year") << QByteArray(R"("202-07-05")") << none;
        QTest::newRow("month 13") << QByteArray(R"("2025-13-05T00:00:00Z")") << none;
        QTest::newRow("30 February") << QByteArray(R"("2025-02-30T00:00:00Z")") << none;
        QTest::newRow("hour 24") << QByteArray(R"("2025-07-05T24:00:00Z")") << none;
        QTest::newRow("one-digit hour") << QByteArray(R"("2025-07-05T4:00Z")") << none;
        QTest::newRow("trailing text") << QByteArray(R"("2025-07-05T14:30:00Z ")") << none;
        QTest::newRow("space before zone") << QByteArray(R"("2025-07-05T14:30:00 Z")") << none;
        QTest::newRow("slash date") << QByteArray(R"("2025/07/05")") << none;
        QTest::newRow("separator without time") << QByteArray(R"("2025-07-05T")") << none;
        QTest::newRow("fraction without digits") << QByteArray(R"("2025-07-05T14:30:00.Z")") << none;
        QTest::newRow("named zone") << QByteArray(R"("2025-07-05T14:30:00 GMT")") << none;
    }

    void dateOrNull()
    {
        QFETCH(QByteArray, value);
        QFETCH(QDateTime, instant);
        const auto parsed = JsonReader::dateOrNull(holding(value), u"v");
        QCOMPARE(parsed.has_value(), instant.isValid());
        if (parsed) {
            QCOMPARE(*parsed, instant);
            QCOMPARE(parsed->timeSpec(), Qt::UTC);
        }
    }
};

QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_json_reader.moc"
