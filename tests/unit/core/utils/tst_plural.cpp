#include "core/utils/plural.h"

#include <QtTest>

class TestPlural : public QObject
{
    Q_OBJECT

private slots:
    void agreement_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("form");
        const QList<QPair<qint64, QString>> cases{
            {0, "many"},   {1, "one"},    {2, "few"},   {4, "few"},    {5, "many"},  {11, "many"},
            {12, "many"},  {14, "many"},  {20, "many"}, {21, "one"},   {22, "few"},  {24, "few"},
            {101, "one"},  {111, "many"}, {112, "many"}, {114, "many"}, {121, "one"}, {-1, "one"},
            {-22, "few"},  {std::numeric_limits<qint64>::min(), "many"},
        };
        for (const auto &[n, form] : cases)
            QTest::addRow("%lld", n) << n << form;
    }

    void agreement()
    {
        QFETCH(qint64, n);
        QFETCH(QString, form);
        QCOMPARE(plural(n, "one", "few", "many"), form);
    }

    void countLabel_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("21") << qint64(21) << QStringLiteral("21 минуту");
        QTest::newRow("3") << qint64(3) << QStringLiteral("3 минуты");
        QTest::newRow("11") << qint64(11) << QStringLiteral("11 минут");
        QTest::newRow("negative") << qint64(-1) << QStringLiteral("-1 минуту");
        QTest::newRow("no grouping") << qint64(12345) << QStringLiteral("12345 минут");
    }

    void countLabel()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(::countLabel(n, "минуту", "минуты", "минут"), text);
    }

    void compactNumber_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        const QList<QPair<qint64, QString>> cases{
            {0, "0"},
            {-5, "-5"},
            {-5000, "-5000"},
            {999, "999"},
            {1000, "1,0 тыс."},
            {1500, "1,5 тыс."},
            {1250, "1,3 тыс."},
            {9999, "10,0 тыс."},
            {12000, "12 тыс."},
            {12500, "13 тыс."},
            {250000, "250 тыс."},
            {999999, "1000 тыс."},
            {2500000, "2,5 млн"},
            {15000000, "15 млн"},
            {1200000000, "1200 млн"},
        };
        for (const auto &[n, text] : cases)
            QTest::addRow("%lld", n) << n << text;
    }

    void compactNumber()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(::compactNumber(n), text);
    }
};

QTEST_GUILESS_MAIN(TestPlural)
#include "tst_plural.moc"
