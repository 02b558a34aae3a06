#include "features/launches/presentation/launches_page_rules.h"

#include <QTest>

class TestLaunchesPageRules : public QObject
{
    Q_OBJECT

private slots:
    void rowsBelowTheHero_data()
    {
        QTest::addColumn<int>("launches");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("button"); // empty: no "show more" button

        QTest::newRow("none") << 0 << false << 0 << QString();
        QTest::newRow("hero alone") << 1 << false << 0 << QString();
        QTest::newRow("seven: six rows, no button") << 7 << false << 6 << QString();
        QTest::newRow("eight: one hidden") << 8 << false << 6 << QStringLiteral("Показать ещё 1");
        QTest::newRow("twenty-four") << 24 << false << 6 << QStringLiteral("Показать ещё 17");
        QTest::newRow("eight, all shown") << 8 << true << 7 << QString();
        QTest::newRow("one, all shown") << 1 << true << 0 << QString();
    }
    void rowsBelowTheHero()
    {
        QFETCH(int, launches);
        QFETCH(bool, showAll);
        QFETCH(int, rows);
        QFETCH(QString, button);

        const int rest = qMax(0, launches - 1);
        QCOMPARE(LaunchesPageRules::shownRowCount(rest, showAll), rows);
        const int hidden = LaunchesPageRules::hiddenRowCount(rest, showAll);
        QCOMPARE(hidden > 0 ? LaunchesPageRules::showMoreLabel(hidden) : QString(), button);
    }

    void sectionAction()
    {
        QCOMPARE(LaunchesPageRules::sectionActionLabel(false), QStringLiteral("Смотреть все"));
        QCOMPARE(LaunchesPageRules::sectionActionLabel(true), QStringLiteral("Свернуть"));
    }

    void bellDot_data()
    {
        QTest::addColumn<int>("subscribed");
        QTest::addColumn<bool>("dot");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("one") << 1 << true;
        QTest::newRow("many") << 12 << true;
    }
    void bellDot()
    {
        QFETCH(int, subscribed);
        QFETCH(bool, dot);
        QCOMPARE(LaunchesPageRules::bellHasDot(subscribed), dot);
    }

    void rowDelaysStopGrowingAtTheNinthRow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("delay");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("second") << 1 << 60;
        QTest::newRow("ninth") << 8 << 480;
        QTest::newRow("far down") << 30 << 480;
    }
    void rowDelaysStopGrowingAtTheNinthRow()
    {
        QFETCH(int, index);
        QFETCH(int, delay);
        QCOMPARE(LaunchesPageRules::rowEnterDelay(index), delay);
    }
};

QTEST_APPLESS_MAIN(TestLaunchesPageRules)
#include "tst_launches_page_rules.moc"
