/*
 * Runs clearResponseCache() over a whole provider graph and checks what goes and what stays. A
 * test reads its providers from h.scope, watches them through ScopedWatch, waits on settled(),
 * clears, and looks again at values, errors and the requests the double has counted. Those counts
 * matter because a list that merely kept its old value would pass a check on hasValue() alone.
 */
#include "provider_harness.h"
#include "scoped_watch.h"

#include "features/launches/providers/launch_providers.h"
#include "features/news/providers/news_providers.h"
#include "features/profile/providers/clear_response_cache.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// True once loading has ended, whether in a value or an error, so callers check hasValue() or
// hasError() next. False means 10 seconds passed with the load still running.
bool settled(AsyncProviderBase *provider)
{
    return QTest::qWaitFor([provider] { return !provider->isLoading(); }, 10000);
}
// Matches by prefix, so whatever query follows the path does not matter; a request to a longer
// path under the same prefix counts too.
int requestsTo(const FakeServices &services, const QString &pathStart)
{
    int count = 0;
    for (const QString &target : services.requestTargets())
        count += target.startsWith(pathStart) ? 1 : 0;
    return count;
}
} // namespace

// The real provider graph over the local service double.
class ClearResponseCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void removesOnlyResponsesAndReloadsTheListsFromTheNetwork()
    {
        ProviderHarness h;
        PrefsStore *prefs = h.scope.read(prefsProvider);
        prefs->setString(QStringLiteral("settings.theme"), QStringLiteral("dark"));
        prefs->setString(QStringLiteral("subscriptions.v1"), QStringLiteral("{\"launches\":[],\"agencies\":[121],\"pads\":[]}"));
        LaunchList *upcoming = h.scope.read(upcomingLaunchesProvider);
        ArticleList *news = h.scope.read(latestNewsProvider);
        ScopedWatch watchUpcoming(upcoming);
        ScopedWatch watchNews(news);
        QVERIFY(settled(upcoming) && settled(news));
        QVERIFY(upcoming->hasValue() && news->hasValue());
        JsonCache *cache = h.scope.read(jsonCacheProvider);
        // One response for the launches and one for the news.
        QCOMPARE(cache->entryCount(), 2);
        // Drops the two first loads from the counts, so that the figure of 1 below can only come
        // from a reload.
        h.services.resetCounts();

        QVERIFY(awaitFuture(clearResponseCache(h.scope)));

        // settled() returns at once if no load is running, so the request counts below are what
        // prove the reloads happened.
        QVERIFY(settled(upcoming) && settled(news));
        QVERIFY(upcoming->hasValue() && news->hasValue());
        QCOMPARE(requestsTo(h.services, QStringLiteral("/2.3.0/launches/upcoming/")), 1);
        QCOMPARE(requestsTo(h.services, QStringLiteral("/v4/articles/")), 1);
        QCOMPARE(cache->entryCount(), 2); // written again by the reloads
        QCOMPARE(prefs->getString(QStringLiteral("settings.theme")), QStringLiteral("dark"));
        QVERIFY(prefs->containsKey(QStringLiteral("subscriptions.v1")));
    }

    // With nothing cached any more, a failing network is an error the lists show, not old data.
    void withTheNetworkDownTheListsFailAndRecoverOnRetry()
    {
        ProviderHarness h;
        LaunchList *previous = h.scope.read(previousLaunchesProvider);
        ScopedWatch watch(previous);
        QVERIFY(settled(previous));
        QVERIFY(previous->hasValue());

        // Set before the clear, because the watched list reloads as a result of it and that reload
        // has to meet the refused connection.
        h.services.setFault(FakeServices::Fault::ConnectionRefused);
        QVERIFY(awaitFuture(clearResponseCache(h.scope)));
        QVERIFY(settled(previous));
        QVERIFY(previous->hasError());
        QCOMPARE(previous->errorMessage(), QStringLiteral("Нет соединения с интернетом"));

        h.services.setFault(FakeServices::Fault::None);
        previous->invalidate();
        QVERIFY(settled(previous));
        QVERIFY(previous->hasValue());
    }

    void listsNobodyWatchesLoadOnTheirNextRead()
    {
        ProviderHarness h;
        auto *pads = h.scope.read(activePadsProvider);
        // Made before the watch begins and ends, so the signal cannot be missed.
        QSignalSpy left(pads, &WatchTracker::unwatched);
        {
            ScopedWatch watch(pads);
            QVERIFY(settled(pads));
        }
        // Nobody watches once the leave is through; a watcher handed on within the turn would.
        QVERIFY(left.wait());
        h.services.resetCounts();
        QVERIFY(awaitFuture(clearResponseCache(h.scope)));
        // Without a watcher the clear drops the value but fetches nothing.
        QCOMPARE(h.services.requestCount(), 0);
        QVERIFY(!pads->hasValue());

        ScopedWatch again(pads);
        QVERIFY(settled(pads));
        QVERIFY(pads->hasValue());
        QCOMPARE(requestsTo(h.services, QStringLiteral("/2.3.0/pads/")), 1);
    }
};

QTEST_MAIN(ClearResponseCacheTest)
#include "tst_clear_response_cache.moc"
