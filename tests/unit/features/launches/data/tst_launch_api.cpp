#include "network_harness.h"

#include "features/launches/data/launch_api.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

using Call = std::function<QFuture<void>(LaunchApi &)>;

template<typename T>
QFuture<void> ignoreResult(QFuture<T> future)
{
    return future.then([](const T &) {});
}

} // namespace

Q_DECLARE_METATYPE(Call)

class LaunchApiTest : public QObject
{
    Q_OBJECT

private slots:
    void endpointTargetAndTimeToLive_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("ttlMs");
        QTest::newRow("upcoming") << Call([](LaunchApi &api) { return ignoreResult(api.upcoming()); })
            << "/2.3.0/launches/upcoming/?limit=30&mode=normal&hide_recent_previous=true" << qint64(600000);
        QTest::newRow("previous") << Call([](LaunchApi &api) { return ignoreResult(api.previous()); })
            << "/2.3.0/launches/previous/?limit=30&mode=normal" << qint64(1800000);
        QTest::newRow("search") << Call([](LaunchApi &api) { return ignoreResult(api.search("Falcon 9")); })
            << "/2.3.0/launches/?search=Falcon+9&limit=30&mode=normal&ordering=-net" << qint64(1800000);
        QTest::newRow("byId")
            << Call([](LaunchApi &api) { return ignoreResult(api.byId("e3df2ecd-c239-472f-95e4-2b89b4f75800")); })
            << "/2.3.0/launches/e3df2ecd-c239-472f-95e4-2b89b4f75800/?mode=detailed" << qint64(600000);
        QTest::newRow("activePads") << Call([](LaunchApi &api) { return ignoreResult(api.activePads()); })
            << "/2.3.0/pads/?active=true&limit=60&mode=normal&ordering=-total_launch_count" << qint64(86400000);
        QTest::newRow("featuredAgencies") << Call([](LaunchApi &api) { return ignoreResult(api.featuredAgencies()); })
            << "/2.3.0/agencies/?featured=true&limit=40&mode=detailed&ordering=-total_launch_count"
            << qint64(86400000);
    }

    void endpointTargetAndTimeToLive()
    {
        QFETCH(Call, call);
        QFETCH(QString, target);
        QFETCH(qint64, ttlMs);
        NetworkHarness net;
        LaunchApi api(net.api.get(), net.services.baseUrl());

        QVERIFY(awaitFuture(call(api)));
        QCOMPARE(net.services.requestTargets(), QStringList{target});
        net.now = net.now.addMSecs(ttlMs - 1);
        QVERIFY(awaitFuture(call(api)));
        QCOMPARE(net.services.requestCount(), 1);
        net.now = net.now.addMSecs(1);
        QVERIFY(awaitFuture(call(api)));
        QCOMPARE(net.services.requestCount(), 2);
    }

    void listsAndRecordsAreRead()
    {
        NetworkHarness net;
        LaunchApi api(net.api.get(), net.services.baseUrl());
        auto upcoming = api.upcoming();
        auto detail = api.byId("9d12fbac-53de-4517-9191-4697fbc07dd2");
        auto pads = api.activePads();
        auto agencies = api.featuredAgencies();
        QVERIFY(awaitFuture(upcoming) && awaitFuture(detail) && awaitFuture(pads) && awaitFuture(agencies));
        QCOMPARE(upcoming.result().items.size(), 10);
        QCOMPARE(upcoming.result().items.at(1).provider()->abbrev(), QStringLiteral("SpX"));
        QCOMPARE(detail.result().name(), QStringLiteral("Falcon 9 Block 5 | Starlink Group 6-99"));
        QVERIFY(detail.result().detailed());
        QCOMPARE(pads.result().items.size(), 12);
        QCOMPARE(pads.result().items.first().name(), QStringLiteral("1/5"));
        QCOMPARE(agencies.result().items.size(), 8);
        QCOMPARE(agencies.result().items.first().abbrev(), QStringLiteral("SpX"));
    }

    void idStaysOnePathSegment()
    {
        NetworkHarness net;
        LaunchApi api(net.api.get(), net.services.baseUrl());
        QVERIFY(awaitFuture(api.byId("../pads")));
        QCOMPARE(net.services.requestTargets(), QStringList{"/2.3.0/launches/..%2Fpads/?mode=detailed"});
    }
};

QTEST_GUILESS_MAIN(LaunchApiTest)
#include "tst_launch_api.moc"
