#include "provider_harness.h"
#include "scoped_watch.h"

#include "features/launches/providers/launch_providers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

QJsonObject launchJson(const QString &id, const QString &name, const QString &abbrev = {},
                       const QString &providerName = {})
{
    QJsonObject launch{{"id", id}, {"name", name}};
    if (!abbrev.isEmpty())
        launch.insert("launch_service_provider", QJsonObject{{"abbrev", abbrev}, {"name", providerName}});
    return launch;
}

QByteArray pageBody(const QList<QJsonObject> &launches)
{
    QJsonArray results;
    for (const QJsonObject &launch : launches)
        results.append(launch);
    return QJsonDocument(QJsonObject{{"count", results.size()}, {"results", results}}).toJson();
}

QStringList idsOf(const QList<Launch> &launches)
{
    QStringList ids;
    for (const Launch &launch : launches)
        ids.append(launch.id());
    return ids;
}

bool settled(AsyncProviderBase *provider)
{
    return QTest::qWaitFor([provider] { return !provider->isLoading(); }, 10000);
}

} // namespace

class LaunchProvidersTest : public QObject
{
    Q_OBJECT

private slots:
    void chipsGroupByProviderMostLaunchesFirst()
    {
        QList<Launch> upcoming;
        const QStringList order{"A", "B", "B", "C", "A", "B", "D", "E", "F", "G"};
        for (int i = 0; i < order.size(); ++i)
            upcoming.append(Launch::fromJson(launchJson(QString::number(i), "L", order[i], order[i] + QString::number(i))));
        upcoming.insert(3, Launch::fromJson(launchJson("no-provider", "L")));

        QStringList abbrevs;
        QStringList names;
        for (const Agency &agency : providerChips(upcoming)) {
            abbrevs.append(agency.abbrev());
            names.append(agency.name());
        }
        QCOMPARE(abbrevs, QStringList({"B", "A", "C", "D", "E", "F"}));
        // A group shows the provider record of its last launch.
        QCOMPARE(names.mid(0, 2), QStringList({"B5", "A4"}));
        QVERIFY(providerChips({}).isEmpty());
    }

    void filteredUpcomingFollowsTheFilter()
    {
        ProviderHarness env;
        env.services.setResponse("/2.3.0/launches/upcoming/",
                                 pageBody({launchJson("1", "a", "SpX"), launchJson("2", "b", "RL"),
                                           launchJson("3", "c"), launchJson("4", "d", "SpX")}));
        FilteredUpcoming *filtered = env.scope.read(filteredUpcomingProvider);
        ScopedWatch watch(filtered);
        QVERIFY(QTest::qWaitFor([filtered] { return filtered->hasValue(); }, 10000));
        QCOMPARE(idsOf(*filtered->value()), QStringList({"1", "2", "3", "4"}));

        ProviderFilter *filter = env.scope.read(providerFilterProvider);
        filter->setValue(QStringLiteral("SpX"));
        QCOMPARE(idsOf(*filtered->value()), QStringList({"1", "4"}));
        filter->setValue(QStringLiteral("ZZZ"));
        QVERIFY(filtered->value()->isEmpty());
        filter->setValue(std::nullopt);
        QCOMPARE(filtered->value()->size(), 4);
        QCOMPARE(env.services.requestCount(), 1);
    }

    void filteredUpcomingPassesFailureThrough()
    {
        ProviderHarness env;
        env.services.setFault(FakeServices::Fault::Unavailable);
        FilteredUpcoming *filtered = env.scope.read(filteredUpcomingProvider);
        ScopedWatch watch(filtered);
        QVERIFY(QTest::qWaitFor([filtered] { return filtered->hasError(); }, 10000));
        QVERIFY(!filtered->hasValue());
        QCOMPARE(filtered->errorMessage(), QStringLiteral("Сервер временно недоступен (503)"));
    }

    void chipsFollowTheUpcomingList()
    {
        ProviderHarness env;
        ProviderChips *chips = env.scope.read(providerChipsProvider);
        ScopedWatch watch(chips);
        QVERIFY(QTest::qWaitFor([chips] { return !chips->value().isEmpty(); }, 10000));
        // The recorded page: SpaceX has four launches, the others one or two.
        QCOMPARE(chips->value().first().abbrev(), QStringLiteral("SpX"));
        QVERIFY(chips->value().size() <= 6);
    }

    void cachedLaunchPrefersTheUpcomingList()
    {
        ProviderHarness env;
        env.services.setResponse("/2.3.0/launches/upcoming/", pageBody({launchJson("both", "from upcoming")}));
        env.services.setResponse("/2.3.0/launches/previous/",
                                 pageBody({launchJson("old", "from previous"), launchJson("both", "from previous")}));
        CachedLaunch *both = env.scope.read(cachedLaunchProvider, QStringLiteral("both"));
        CachedLaunch *old = env.scope.read(cachedLaunchProvider, QStringLiteral("old"));
        CachedLaunch *missing = env.scope.read(cachedLaunchProvider, QStringLiteral("missing"));
        ScopedWatch watch(both);
        QVERIFY(!both->value());
        QVERIFY(settled(env.scope.read(upcomingLaunchesProvider)));
        QVERIFY(settled(env.scope.read(previousLaunchesProvider)));
        QCOMPARE(both->value()->name(), QStringLiteral("from upcoming"));
        QCOMPARE(old->value()->name(), QStringLiteral("from previous"));
        QVERIFY(!missing->value());
        QCOMPARE(env.services.requestCount(), 2);
    }

    void searchNeedsTwoCharactersAfterTrimming()
    {
        ProviderHarness env;
        LaunchList *tooShort = env.scope.read(searchLaunchesProvider, QStringLiteral("  a "));
        LaunchList *search = env.scope.read(searchLaunchesProvider, QStringLiteral(" ab "));
        ScopedWatch watchShort(tooShort);
        ScopedWatch watchSearch(search);
        QVERIFY(settled(tooShort));
        QVERIFY(settled(search));
        QVERIFY(tooShort->peek() && tooShort->peek()->isEmpty());
        QCOMPARE(env.services.requestTargets(),
                 QStringList{"/2.3.0/launches/?search=ab&limit=30&mode=normal&ordering=-net"});
    }

    void searchMemberIsDroppedWhenNoLongerWatched()
    {
        ProviderHarness env;
        {
            ScopedWatch watch(env.scope.read(searchLaunchesProvider, QStringLiteral("Falcon")));
            QCOMPARE(env.scope.memberCount(searchLaunchesProvider), 1);
        }
        QVERIFY(QTest::qWaitFor([&env] { return env.scope.memberCount(searchLaunchesProvider) == 0; }, 5000));
    }

    void detailIsFetchedOncePerLaunch()
    {
        ProviderHarness env;
        const QString id = QStringLiteral("e3df2ecd-c239-472f-95e4-2b89b4f75800");
        AsyncProvider<Launch> *first = env.scope.read(launchDetailProvider, id);
        {
            ScopedWatch watch(first);
            QVERIFY(settled(first));
        }
        AsyncProvider<Launch> *second = env.scope.read(launchDetailProvider, id);
        ScopedWatch watch(second);
        QCOMPARE(second, first);
        QCOMPARE(second->peek()->name(), QStringLiteral("Sputnik 8K74PS | Sputnik 1"));
        QTest::qWait(50);
        QCOMPARE(env.services.requestCount(), 1);
    }
};

QTEST_GUILESS_MAIN(LaunchProvidersTest)
#include "tst_launch_providers.moc"
