#include "network_harness.h"
#include "provider_harness.h"
#include "scoped_watch.h"

#include "core/network/api_exception.h"
#include "features/news/data/news_api.h"
#include "features/news/providers/news_providers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

const QString emptyPage = QStringLiteral(R"({"count":0,"results":[]})");
const QString linkedTarget = QStringLiteral("/v4/articles/?launch=L1&limit=10");

QByteArray articlesBody(const QStringList &titles)
{
    QJsonArray results;
    for (const QString &title : titles)
        results.append(QJsonObject{{"title", title}, {"url", "https://news.example/" + title}});
    return QJsonDocument(QJsonObject{{"results", results}}).toJson();
}

QStringList titlesOf(const QList<Article> &articles)
{
    QStringList titles;
    for (const Article &article : articles)
        titles.append(article.title());
    return titles;
}

} // namespace

class NewsTest : public QObject
{
    Q_OBJECT

private slots:
    void articleFields()
    {
        const Article bare = Article::fromJson(QJsonObject{{"title", "T"}, {"published_at", "not a date"}});
        QCOMPARE(bare.title(), QStringLiteral("T"));
        QVERIFY(!bare.imageUrl());
        QVERIFY(!bare.publishedAt());

        QFile file(LUMAVERE_FIXTURES_DIR "/snapi/articles_latest.json");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray results = QJsonDocument::fromJson(file.readAll()).object().value("results").toArray();
        const Article first = Article::fromJson(results.first().toObject());
        QVERIFY(!first.title().isEmpty());
        QVERIFY(!first.newsSite().isEmpty());
        QVERIFY(first.url().startsWith("https://"));
        QCOMPARE(first.publishedAt()->timeSpec(), Qt::UTC);
    }

    void endpointsAndTimeToLive_data()
    {
        QTest::addColumn<bool>("latest");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("ttlMinutes");
        QTest::newRow("latest") << true << "/v4/articles/?limit=30&ordering=-published_at" << 15;
        QTest::newRow("search") << false << "/v4/articles/?search=Artemis+II&limit=20" << 30;
    }

    void endpointsAndTimeToLive()
    {
        QFETCH(bool, latest);
        QFETCH(QString, target);
        QFETCH(int, ttlMinutes);
        NetworkHarness net;
        NewsApi api(net.api.get(), net.services.baseUrl());
        const auto call = [&] { return latest ? api.latest() : api.search("Artemis II"); };

        auto first = call();
        QVERIFY(awaitFuture(first));
        QCOMPARE(first.result().size(), 10);
        net.now = net.now.addSecs(ttlMinutes * 60 - 1);
        QVERIFY(awaitFuture(call()));
        QCOMPARE(net.services.requestTargets(), QStringList{target});
        net.now = net.now.addSecs(1);
        QVERIFY(awaitFuture(call()));
        QCOMPARE(net.services.requestCount(), 2);
    }

    void forLaunchFallsBackToSearchOnlyWhenNeeded_data()
    {
        QTest::addColumn<QByteArray>("linked");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("linked articles") << articlesBody({"linked"}) << "Starlink Group 6-12"
                                         << QStringList{linkedTarget} << QStringList{"linked"};
        QTest::newRow("none linked, no fallback") << emptyPage.toUtf8() << "" << QStringList{linkedTarget}
                                                  << QStringList{};
        QTest::newRow("none linked, fallback")
            << emptyPage.toUtf8() << "Starlink Group 6-12"
            << QStringList{linkedTarget, "/v4/articles/?search=Starlink+Group+6-12&limit=10"}
            << QStringList{"found"};
    }

    void forLaunchFallsBackToSearchOnlyWhenNeeded()
    {
        QFETCH(QByteArray, linked);
        QFETCH(QString, fallback);
        QFETCH(QStringList, targets);
        QFETCH(QStringList, titles);
        NetworkHarness net;
        net.services.setResponse(linkedTarget, linked);
        net.services.setResponse("/v4/articles/?search=Starlink+Group+6-12&limit=10", articlesBody({"found"}));
        NewsApi api(net.api.get(), net.services.baseUrl());

        auto articles = api.forLaunch("L1", fallback);
        QVERIFY(awaitFuture(articles));
        QCOMPARE(titlesOf(articles.result()), titles);
        QCOMPARE(net.services.requestTargets(), targets);
    }

    void forLaunchFailsWhenTheFallbackFails()
    {
        NetworkHarness net;
        net.services.setResponse(linkedTarget, emptyPage.toUtf8());
        net.services.setResponse("/v4/articles/?search=X+Y&limit=10", "{}", 503);
        NewsApi api(net.api.get(), net.services.baseUrl());
        auto articles = api.forLaunch("L1", "X Y");
        QVERIFY(awaitFuture(articles));
        QVERIFY_THROWS_EXCEPTION(ApiException, articles.result());
    }

    void shortSearchMakesNoRequest()
    {
        ProviderHarness env;
        ArticleList *search = env.scope.read(searchNewsProvider, QStringLiteral(" x "));
        ScopedWatch watch(search);
        QVERIFY(QTest::qWaitFor([search] { return search->hasValue(); }, 5000));
        QVERIFY(search->peek()->isEmpty());
        QCOMPARE(env.services.requestCount(), 0);
    }

    void launchNewsMembersAreKeyedByBothTexts()
    {
        ProviderHarness env;
        ArticleList *a = env.scope.read(launchNewsProvider, LaunchNewsKey{"a b", "c"});
        ArticleList *b = env.scope.read(launchNewsProvider, LaunchNewsKey{"a", "b c"});
        QVERIFY(a != b);
        QCOMPARE(env.scope.read(launchNewsProvider, LaunchNewsKey{"a b", "c"}), a);
    }
};

QTEST_GUILESS_MAIN(NewsTest)
#include "tst_news.moc"
