// The Library section and the webcast page in the whole window against the local service
// double: the recorded news in service order, pictures that are missing or fail, opening an
// article, feeds that keep their lists, the offline feed and its retry, the recorded Starlink
// webcast, and names that reach the news service as text.

#include "app_harness.h"
#include "fixture_json.h"

#include "core/desktop/desktop.h"
#include "core/navigation/app_router.h"
#include "core/utils/dates.h"
#include "fake_services.h"
#include "features/launches/data/launch.h"
#include "features/news/data/news_models.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace {

const QString starlinkId = QStringLiteral("9d12fbac-53de-4517-9191-4697fbc07dd2");
const QString newsPath = QStringLiteral("/v4/articles/");
const QByteArray emptyPage = R"({"count":0,"next":null,"previous":null,"results":[]})";
constexpr int libraryBranch = 3;

QJsonArray recordedArticles()
{
    return fixtureObject(QStringLiteral("snapi/articles_latest.json")).value(QLatin1String("results")).toArray();
}

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

Article articleOf(QQuickItem *view)
{
    return view->property("article").value<Article>();
}

// The data requests the double received (pictures left out).
QStringList dataRequests(const FakeServices &services)
{
    QStringList found;
    for (const QString &target : services.requestTargets())
        if (!target.startsWith(QLatin1String("/pictures/")))
            found << target;
    return found;
}

} // namespace

class TestLibraryAndWebcast : public QObject
{
    Q_OBJECT

    FakeServices *m_services = nullptr;
    QTemporaryDir *m_store = nullptr;
    AppHarness *m_app = nullptr;
    QStringList m_opened;

    AppRouter *router() const
    {
        return qmlEngine(m_app->window())->singletonInstance<AppRouter *>(qmlTypeId("Lumavere", 1, 0, "AppRouter"));
    }
    void start()
    {
        m_app = new AppHarness(m_store->path(), m_services->baseUrl());
        // Tall enough for three news cards to be built.
        QVERIFY(m_app->showAt(400, 860));
    }
    void openLibrary() { router()->selectBranch(libraryBranch); }

    // The news cards by their place in the feed (null where one never came), scrolling the
    // list through to its end.
    QList<QQuickItem *> allNewsCards()
    {
        QQuickItem *list = m_app->find(QStringLiteral("feedList"));
        const int count = list->property("count").toInt();
        QList<QQuickItem *> cards(count, nullptr);
        for (int i = 0; i < count; ++i) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 0 /* Beginning */));
            if (QTest::qWaitFor([&] { return cardAt(i) != nullptr; }, 2000))
                cards[i] = cardAt(i);
        }
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        return cards;
    }
    // The card of feed entry `index`, when the list has built it.
    QQuickItem *cardAt(int index) const
    {
        for (QQuickItem *card : m_app->findAll(QStringLiteral("articleCard"))) {
            // card → its loader → the list's entry, which knows its index.
            QQuickItem *entry = card->parentItem() ? card->parentItem()->parentItem() : nullptr;
            if (entry && entry->property("index").toInt() == index)
                return card;
        }
        return nullptr;
    }
    // Opens the webcast page of `id` on `tab` once its detailed record is there and the page
    // has slid into place; null when it never came.
    QQuickItem *openWebcast(const QString &id, int tab)
    {
        router()->push(AppRouter::webcastPath(id));
        QQuickItem *page = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            QQuickItem *scroller = m_app->find(QStringLiteral("webcastScroller"));
            page = scroller ? scroller->parentItem() : nullptr;
            return page && page->property("launch").value<Launch>().detailed()
                   && page->mapToScene(QPointF(0, 0)) == QPointF(0, 0);
        }, 10000);
        if (!shown)
            return nullptr;
        page->setProperty("tab", tab);
        // The tab's content has replaced the one before it (which fades out, then goes).
        QQuickItem *content = m_app->find(QStringLiteral("webcastTabContent"));
        const bool settled = QTest::qWaitFor([content] {
            return content->property("shownKey") == content->property("key") && !content->property("back").value<QObject *>();
        }, 5000);
        return settled ? page : nullptr;
    }

private slots:
    void init()
    {
        m_services = new FakeServices(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(m_services->start());
        m_store = new QTemporaryDir;
        m_opened.clear();
        Desktop::setOpener([this](const QUrl &url) {
            m_opened << url.toString();
            return true;
        });
    }
    void cleanup()
    {
        delete m_app;
        m_app = nullptr;
        delete m_store;
        delete m_services;
        Desktop::setOpener({});
    }

    void recordedNewsInServiceOrder()
    {
        start();
        openLibrary();
        QTRY_COMPARE_WITH_TIMEOUT(m_app->findAll(QStringLiteral("feedList")).size(), 1, 10000);
        const QJsonArray recorded = recordedArticles();
        const QList<QQuickItem *> cards = allNewsCards();
        QCOMPARE(cards.size(), recorded.size());
        QVERIFY(!cards.contains(nullptr));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (qsizetype i = 0; i < cards.size(); ++i) {
            const QJsonObject expected = recorded.at(i).toObject();
            QCOMPARE(textOf(AppHarness::findIn(cards.at(i), QStringLiteral("title"))), expected.value("title").toString());
            QCOMPARE(textOf(AppHarness::findIn(cards.at(i), QStringLiteral("site"))), expected.value("news_site").toString());
            const QDateTime published = QDateTime::fromString(expected.value("published_at").toString(), Qt::ISODate);
            QCOMPARE(textOf(AppHarness::findIn(cards.at(i), QStringLiteral("published"))), Dates::relative(published, now));
        }
    }

    void missingOrFailingPicturesShowTheFallback()
    {
        QJsonObject page = fixtureObject(QStringLiteral("snapi/articles_latest.json"));
        QJsonArray articles = page.value("results").toArray();
        QJsonObject withoutImage = articles.at(0).toObject();
        withoutImage.remove("image_url");
        articles.replace(0, withoutImage);
        QJsonObject brokenImage = articles.at(1).toObject();
        brokenImage.insert("image_url", m_services->picturesUrl() + "no_such_picture.png");
        articles.replace(1, brokenImage);
        page.insert("results", articles);
        m_services->setResponse(newsPath, QJsonDocument(page).toJson());
        start();
        openLibrary();
        QTRY_VERIFY_WITH_TIMEOUT(cardAt(2), 10000);

        for (int i : {0, 1}) {
            QQuickItem *picture = AppHarness::findIn(cardAt(i), QStringLiteral("articleImage"));
            QTRY_VERIFY2_WITH_TIMEOUT(picture->findChild<QQuickItem *>(QStringLiteral("fallback"))->isVisible(),
                                      qPrintable(QStringLiteral("card %1").arg(i)), 5000);
        }
        QQuickItem *loaded = AppHarness::findIn(cardAt(2), QStringLiteral("articleImage"));
        QTRY_COMPARE_WITH_TIMEOUT(loaded->findChild<QQuickItem *>(QStringLiteral("networkImage"))->opacity(), 1.0, 5000);
        QVERIFY(!loaded->findChild<QQuickItem *>(QStringLiteral("fallback"))->isVisible());
    }

    void tappingACardOpensItsAddress()
    {
        start();
        openLibrary();
        QTRY_VERIFY_WITH_TIMEOUT(cardAt(0), 10000);
        QQuickItem *card = cardAt(0);
        QTRY_COMPARE_WITH_TIMEOUT(card->parentItem()->opacity(), 1.0, 3000); // its entrance is over
        m_app->click(card);
        QCOMPARE(m_opened, QStringList{recordedArticles().at(0).toObject().value("url").toString()});
    }

    void feedsKeepTheirListsAcrossSwitches()
    {
        start();
        openLibrary();
        QTRY_VERIFY_WITH_TIMEOUT(cardAt(0), 10000);
        QQuickItem *tabs = m_app->find(QStringLiteral("libraryTabs"));
        m_app->click(AppHarness::findIn(tabs, QStringLiteral("segment1")));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find(QStringLiteral("previousLaunchRow")), 10000);
        const QStringList requestsBefore = dataRequests(*m_services);

        for (int round = 0; round < 2; ++round) {
            m_app->click(AppHarness::findIn(tabs, QStringLiteral("segment0")));
            QVERIFY(!m_app->find(QStringLiteral("feedSkeleton")));
            QVERIFY(m_app->find(QStringLiteral("newsFeed"))->property("showsList").toBool());
            QTRY_VERIFY(cardAt(0));

            m_app->click(AppHarness::findIn(tabs, QStringLiteral("segment1")));
            QVERIFY(!m_app->find(QStringLiteral("feedSkeleton")));
            QVERIFY(m_app->find(QStringLiteral("previousFeed"))->property("showsList").toBool());
            QTRY_VERIFY(m_app->find(QStringLiteral("previousLaunchRow")));

            router()->selectBranch(0);
            QTRY_VERIFY(!m_app->find(QStringLiteral("libraryTabs")));
            openLibrary();
            QTRY_VERIFY(m_app->find(QStringLiteral("libraryTabs")));
            QVERIFY(!m_app->find(QStringLiteral("feedSkeleton")));
            QTRY_VERIFY(m_app->find(QStringLiteral("previousLaunchRow")));
        }
        QCOMPARE(dataRequests(*m_services), requestsBefore);
    }

    void offlineNewsShowsTheMessageAndRetries()
    {
        m_services->setFault(FakeServices::Fault::ConnectionRefused);
        start();
        openLibrary();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find(QStringLiteral("feedError")), 10000);
        QQuickItem *error = m_app->find(QStringLiteral("feedError"));
        QCOMPARE(error->property("message").toString(), QStringLiteral("Нет соединения с интернетом"));

        m_services->setFault(FakeServices::Fault::None);
        m_app->click(AppHarness::findIn(error, QStringLiteral("retryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(cardAt(0), 10000);
        QVERIFY(!m_app->find(QStringLiteral("feedError")));
    }

    void starlinkWebcast()
    {
        start();
        QQuickItem *page = openWebcast(starlinkId, 1);
        QVERIFY(page);
        const Launch starlink = page->property("launch").value<Launch>();
        QCOMPARE(m_app->find(QStringLiteral("webcastAppBar"))->height(), 60.0);

        // The About tab: four sources, the recording marker, the other links in their ranking.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find(QStringLiteral("sourcesStat")), 5000);
        QQuickItem *sources = m_app->find(QStringLiteral("sourcesStat"));
        QCOMPARE(textOf(AppHarness::findIn(sources, QStringLiteral("statValue"))), QStringLiteral("4"));
        QCOMPARE(textOf(AppHarness::findIn(sources, QStringLiteral("statCaption"))), QStringLiteral("источников"));
        QQuickItem *marker = m_app->find(QStringLiteral("recordingMarker"));
        QVERIFY(marker);
        QCOMPARE(marker->property("label").toString(), QStringLiteral("Запись"));
        QVERIFY(!m_app->find(QStringLiteral("liveMarker")) && !m_app->find(QStringLiteral("countdownMarker")));

        QCOMPARE(m_app->find(QStringLiteral("otherVideosTitle"))->property("title").toString(), QStringLiteral("Другие трансляции"));
        QStringList rows;
        for (QQuickItem *row : m_app->findAll(QStringLiteral("otherVideo")))
            rows << textOf(AppHarness::findIn(row, QStringLiteral("otherVideoLabel")));
        QCOMPARE(rows, QStringList({"SpaceX Falcon 9 launches Starlink 6-99",
                                    "Watch Live: SpaceX launches Starlink satellites on Falcon 9 rocket from NASA's Kennedy Space Center",
                                    "SpaceX Starlink Group 6-99"}));

        // The main card plays the best-ranked YouTube link, through the one way out.
        QQuickItem *card = m_app->find(QStringLiteral("videoCard"));
        QTRY_COMPARE_WITH_TIMEOUT(card->parentItem()->opacity(), 1.0, 3000); // the player's entrance is over
        QCOMPARE(textOf(AppHarness::findIn(card, QStringLiteral("openLabel"))),
                 QStringLiteral("Открыть трансляцию • NASASpaceflight"));
        m_app->click(card);
        QCOMPARE(m_opened, QStringList{"https://www.youtube.com/watch?v=JD05O8b1kKM"});

        // The updates, in the record's order.
        page->setProperty("tab", 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->findAll(QStringLiteral("webcastUpdate")).size(), 11, 5000);
        QCOMPARE(starlink.updates().size(), 11);

        // The materials: the articles linked to the launch, each with its title.
        page->setProperty("tab", 2);
        const QJsonArray recorded = recordedArticles();
        QTRY_COMPARE_WITH_TIMEOUT(m_app->findAll(QStringLiteral("materialTile")).size(), recorded.size(), 10000);
        const QList<QQuickItem *> tiles = m_app->findAll(QStringLiteral("materialTile"));
        for (qsizetype i = 0; i < tiles.size(); ++i) {
            QCOMPARE(articleOf(tiles.at(i)).title(), recorded.at(i).toObject().value("title").toString());
            QCOMPARE(textOf(AppHarness::findIn(tiles.at(i), QStringLiteral("title"))), articleOf(tiles.at(i)).title());
        }
        QVERIFY(dataRequests(*m_services).contains(newsPath + "?launch=" + starlinkId + "&limit=10"));

        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->find(QStringLiteral("webcastScroller")), 5000);
    }

    void relatedNewsNamesReachTheServiceAsText_data()
    {
        QTest::addColumn<QJsonValue>("mission");
        QTest::addColumn<QString>("launchName");
        QTest::addColumn<QString>("query");
        const auto mission = [](const QString &name) { return QJsonValue(QJsonObject{{"name", name}}); };
        const QString starlinkName = "Falcon 9 Block 5 | Starlink Group 6-99";
        QTest::newRow("ampersand and equals") << mission("Crew & Cargo&limit=1") << starlinkName << "Crew & Cargo&limit=1";
        QTest::newRow("hash") << mission("Starship #5") << starlinkName << "Starship #5";
        QTest::newRow("percent") << mission("100% успех %2F") << starlinkName << "100% успех %2F";
        QTest::newRow("plus") << mission("SpaceX+NASA") << starlinkName << "SpaceX+NASA";
        QTest::newRow("quotes") << mission("\"Falcon\" 'Heavy' «Прогресс»") << starlinkName
                                << "\"Falcon\" 'Heavy' «Прогресс»";
        QTest::newRow("no mission: the launch name after its last bar")
            << QJsonValue() << "Союз-2.1а | Прогресс МС-30 & «Кузнечик» #1" << "Прогресс МС-30 & «Кузнечик» #1";
    }
    void relatedNewsNamesReachTheServiceAsText()
    {
        QFETCH(QJsonValue, mission);
        QFETCH(QString, launchName);
        QFETCH(QString, query);
        QJsonObject launch = fixtureObject(QStringLiteral("ll2/launch_detailed_falcon9_starlink_6-99.json"));
        launch.insert("name", launchName);
        launch.insert("mission", mission);
        m_services->setResponse("/2.3.0/launches/" + starlinkId + "/", QJsonDocument(launch).toJson());
        // Nothing is linked to the launch, so the materials are searched by name.
        m_services->setResponse(newsPath + "?launch=" + starlinkId + "&limit=10", emptyPage);
        start();
        QVERIFY(openWebcast(starlinkId, 2));

        const auto searches = [this] {
            QList<FakeServices::ReceivedRequest> found;
            for (const FakeServices::ReceivedRequest &request : m_services->receivedRequests())
                if (!request.values("search").isEmpty())
                    found << request;
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(searches().size(), 1, 10000);
        const FakeServices::ReceivedRequest request = searches().constFirst();
        QCOMPARE(request.path, newsPath);
        QCOMPARE(request.values("search"), QStringList{query});
        QStringList names;
        for (const auto &parameter : request.parameters)
            names << parameter.first;
        names.sort();
        QCOMPARE(names, QStringList({"limit", "search"}));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find(QStringLiteral("materialTile")), 10000);
    }
};

QTEST_MAIN(TestLibraryAndWebcast)
#include "tst_library_and_webcast.moc"
