#include "core/navigation/app_router.h"
#include "core/navigation/routes.h"

#include <QSignalSpy>
#include <QTest>

using Routes::Match;

class TestRouter : public QObject {
    Q_OBJECT
private slots:
    void routeTable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("branch");
        QTest::addColumn<QString>("id");
        QTest::newRow("launches") << "/launches" << int(Match::Branch) << 0 << "";
        QTest::newRow("subscriptions") << "/subscriptions" << int(Match::Branch) << 1 << "";
        QTest::newRow("search") << "/search" << int(Match::Branch) << 2 << "";
        QTest::newRow("library") << "/library" << int(Match::Branch) << 3 << "";
        QTest::newRow("profile") << "/profile" << int(Match::Branch) << 4 << "";
        QTest::newRow("detail") << "/launches/abc-123" << int(Match::LaunchDetail) << -1 << "abc-123";
        QTest::newRow("webcast") << "/launches/abc-123/webcast" << int(Match::Webcast) << -1 << "abc-123";
        QTest::newRow("empty id") << "/launches//webcast" << int(Match::NotFound) << -1 << "";
        QTest::newRow("unknown child") << "/launches/x/video" << int(Match::NotFound) << -1 << "";
        QTest::newRow("unknown") << "/settings" << int(Match::NotFound) << -1 << "";
        QTest::newRow("trailing slash") << "/launches/" << int(Match::NotFound) << -1 << "";
    }
    void routeTable()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QFETCH(int, branch);
        QFETCH(QString, id);
        const Match m = Routes::match(path);
        QCOMPARE(int(m.kind), kind);
        QCOMPARE(m.branch, branch);
        QCOMPARE(m.id, id);
    }

    void buildersRoundTripAnyId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("launchPath");
        QTest::newRow("uuid") << "e3df2ecd-c239-472f-95e4-2b89b4f75800"
                              << "/launches/e3df2ecd-c239-472f-95e4-2b89b4f75800";
        QTest::newRow("slash") << "a/b" << "/launches/a%2Fb";
        QTest::newRow("query and fragment") << "x?y#z" << "/launches/x%3Fy%23z";
        QTest::newRow("space and percent") << "50% off" << "/launches/50%25%20off";
        QTest::newRow("cyrillic") << "Союз" << "/launches/%D0%A1%D0%BE%D1%8E%D0%B7";
    }
    void buildersRoundTripAnyId()
    {
        QFETCH(QString, id);
        QFETCH(QString, launchPath);
        QCOMPARE(Routes::launch(id), launchPath);
        QCOMPARE(Routes::webcast(id), launchPath + "/webcast");
        QCOMPARE(Routes::match(Routes::launch(id)), (Match{Match::LaunchDetail, -1, id}));
        QCOMPARE(Routes::match(Routes::webcast(id)), (Match{Match::Webcast, -1, id}));
    }

    void startsAtLaunchesForTheDefaultLocation_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("branch");
        QTest::newRow("root") << "/" << "/launches" << 0;
        QTest::newRow("default") << "/launches" << "/launches" << 0;
        QTest::newRow("other honoured") << "/library" << "/library" << 3;
        QTest::newRow("detail honoured") << "/launches/7" << "/launches/7" << 0;
    }
    void startsAtLaunchesForTheDefaultLocation()
    {
        QFETCH(QString, start);
        QFETCH(QString, location);
        QFETCH(int, branch);
        AppRouter router(start);
        QCOMPARE(router.location(), location);
        QCOMPARE(router.currentBranch(), branch);
    }

    void detailAndWebcastStackAboveTheShell()
    {
        AppRouter router;
        QSignalSpy pushed(&router, &AppRouter::pagePushed);
        router.push(Routes::launch("42"));
        router.push(Routes::webcast("42"));
        QCOMPARE(router.pageCount(), 2);
        QCOMPARE(pushed.size(), 2);
        QCOMPARE(pushed[1][1].toInt(), int(Match::Webcast));
        QCOMPARE(pushed[1][2].toString(), QString("42"));

        router.pop();
        QCOMPARE(router.location(), QString("/launches/42"));
        router.pop();
        QCOMPARE(router.location(), QString("/launches"));
        QCOMPARE(router.currentBranch(), 0);
        router.pop(); // nothing left to close: stays
        QCOMPARE(router.location(), QString("/launches"));
    }

    void goSwitchesSectionAndClosesPages()
    {
        AppRouter router;
        router.push(Routes::launch("1"));
        QSignalSpy cleared(&router, &AppRouter::pagesCleared);
        router.go("/subscriptions");
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(router.pageCount(), 0);
        QCOMPARE(router.currentBranch(), 1);
        QCOMPARE(router.location(), QString("/subscriptions"));
    }

    void reselectingResetsTheSectionOtherwiseKeepsIt()
    {
        AppRouter router;
        QSignalSpy reset(&router, &AppRouter::branchReset);
        QSignalSpy branch(&router, &AppRouter::currentBranchChanged);
        router.selectBranch(2);
        QCOMPARE(router.currentBranch(), 2);
        QCOMPARE(reset.size(), 0);
        router.selectBranch(2);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(reset[0][0].toInt(), 2);
        QCOMPARE(branch.size(), 1);
        router.selectBranch(7); // out of range: ignored
        QCOMPARE(router.currentBranch(), 2);
    }
};

QTEST_GUILESS_MAIN(TestRouter)
#include "tst_router.moc"
