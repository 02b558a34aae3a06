// The Library section and the webcast page in the whole window, against the local double of
// the services with the recorded responses.

#include "app_harness.h"
#include "fake_services.h"
#include "fixture_json.h"

#include "core/desktop/desktop.h"
#include "core/navigation/app_router.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString starlinkId = QStringLiteral("9d12fbac-53de-4517-9191-4697fbc07dd2");

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

QQuickItem *childNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem *found = childNamed(child, name))
            return found;
    }
    return nullptr;
}

int articleRequests(const FakeServices &services)
{
    int count = 0;
    for (const QString &target : services.requestTargets())
        count += target.startsWith(QLatin1String("/v4/articles/")) ? 1 : 0;
    return count;
}

} // namespace

class TestLibraryAndWebcast : public QObject {
    Q_OBJECT

    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
    QStringList m_opened;

    std::unique_ptr<AppHarness> openApp(const QTemporaryDir &store)
    {
        auto app = std::make_unique<AppHarness>(store.path(), m_services.baseUrl());
        app->window()->resize(400, 860);
        app->window()->show();
        if (!QTest::qWaitForWindowExposed(app->window()))
            qFatal("the window was not shown");
        return app;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
        Desktop::setOpener([this](const QUrl &url) {
            m_opened << url.toString();
            return true;
        });
    }
    void cleanupTestCase() { Desktop::setOpener({}); }
    void init()
    {
        m_services.resetCounts();
        m_services.setFault(FakeServices::Fault::None);
        m_opened.clear();
        AppRouter::instance()->go(QStringLiteral("/launches"));
    }

    void newsFeedShowsTheRecordedArticlesInServiceOrder()
    {
        QTemporaryDir store;
        auto app = openApp(store);
        AppRouter::instance()->go(QStringLiteral("/library"));
        QTRY_VERIFY(app->findAll("articleCard").size() >= 2);

        const QJsonArray recorded = fixtureObject("snapi/articles_latest.json").value("results").toArray();
        const QList<QQuickItem *> cards = app->findAll("articleCard");
        for (int i = 0; i < 2; ++i) {
            const QJsonObject article = recorded.at(i).toObject();
            QCOMPARE(textOf(childNamed(cards.at(i), "title")), article.value("title").toString());
            QCOMPARE(textOf(childNamed(cards.at(i), "site")), article.value("news_site").toString());
            // Recorded months ago: a relative time in the past.
            QVERIFY(textOf(childNamed(cards.at(i), "published")).endsWith(QStringLiteral("назад")));
        }

        app->click(cards.first());
        QCOMPARE(m_opened, QStringList{recorded.at(0).toObject().value("url").toString()});
    }

    void feedsKeepTheirDataWhileSwitching()
    {
        QTemporaryDir store;
        auto app = openApp(store);
        AppRouter::instance()->go(QStringLiteral("/library"));
        QTRY_VERIFY(!app->findAll("articleCard").isEmpty());
        QCOMPARE(articleRequests(m_services), 1);

        QQuickItem *tabs = app->find("libraryTabs");
        app->click(childNamed(tabs, "segment1"));
        QTRY_VERIFY(!app->findAll("previousLaunchRow").isEmpty());
        const int afterBothFeeds = m_services.requestCount();

        app->click(childNamed(tabs, "segment0"));
        // At once: no skeleton, the cards are there.
        QVERIFY(!app->find("feedSkeleton"));
        QVERIFY(!app->findAll("articleCard").isEmpty());

        // Another section and back, and the other feed again: nothing is asked twice.
        AppRouter::instance()->go(QStringLiteral("/profile"));
        AppRouter::instance()->go(QStringLiteral("/library"));
        QTRY_VERIFY(!app->findAll("articleCard").isEmpty());
        app->click(childNamed(tabs, "segment1"));
        QVERIFY(!app->find("feedSkeleton"));
        QTRY_VERIFY(!app->findAll("previousLaunchRow").isEmpty());
        QTest::qWait(200);
        QCOMPARE(m_services.requestCount(), afterBothFeeds);
        QCOMPARE(articleRequests(m_services), 1);
    }

    void newsFeedErrorCanBeRetried()
    {
        QTemporaryDir store;
        auto app = openApp(store);
        m_services.setFault(FakeServices::Fault::Unavailable);
        AppRouter::instance()->go(QStringLiteral("/library"));
        QTRY_VERIFY(app->find("feedError"));
        m_services.setFault(FakeServices::Fault::None);
        app->click(app->find("retryButton"));
        QTRY_VERIFY(!app->findAll("articleCard").isEmpty());
    }

    void webcastPageGathersTheStarlinkLinksAndUpdates()
    {
        QTemporaryDir store;
        auto app = openApp(store);
        AppRouter::instance()->push(AppRouter::webcastPath(starlinkId));
        QTRY_VERIFY(app->find("videoCard"));

        QQuickItem *sources = app->find("sourcesStat");
        QCOMPARE(textOf(childNamed(sources, "statValue")), QStringLiteral("4"));
        QCOMPARE(textOf(childNamed(sources, "statCaption")), QStringLiteral("источников"));
        QVERIFY(app->find("recordingMarker"));

        QStringList others;
        for (QQuickItem *label : app->findAll("otherVideoLabel"))
            others << textOf(label);
        QCOMPARE(others, (QStringList{
            "Watch Live: SpaceX launches Starlink satellites on Falcon 9 rocket from NASA's Kennedy Space Center",
            "SpaceX Falcon 9 launches Starlink 6-99", "Starlink Mission"}));

        // The main card opens the first link with a video id: the first of the four.
        app->click(app->find("videoCard"));
        QCOMPARE(m_opened, QStringList{"https://www.youtube.com/watch?v=wqUA1Eg-QlU"});
        QCOMPARE(textOf(app->find("openLabel")), QStringLiteral("Открыть трансляцию • The Space Devs"));

        app->click(childNamed(app->find("webcastTabs"), "segment0"));
        QTRY_COMPARE(app->findAll("webcastUpdate").size(), 11);

        QTest::keyClick(app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!app->find("webcastTabs"));
    }

    void relatedNewsQueryReachesTheServiceAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("query");
        QTest::newRow("ampersand and hash") << "Electron | Owl & Hawk #3" << "Owl & Hawk #3";
        QTest::newRow("percent and quotes") << "Vega | 100% \"Sentinel\" 'C'" << "100% \"Sentinel\" 'C'";
        QTest::newRow("cyrillic, no bar") << "Союз-2.1б «Ресурс-П» = ?" << "Союз-2.1б «Ресурс-П» = ?";
    }
    void relatedNewsQueryReachesTheServiceAsText()
    {
        QFETCH(QString, name);
        QFETCH(QString, query);
        const QString id = QStringLiteral("0badc0de-0000-4000-8000-000000000001");
        QJsonObject launch{{"id", id}, {"name", name}, {"net", "2025-06-01T10:00:00Z"},
                           {"status", QJsonObject{{"abbrev", "Success"}}}};
        m_services.setResponse(QStringLiteral("/2.3.0/launches/%1/").arg(id), QJsonDocument(launch).toJson());
        // No linked articles, so the name is searched.
        m_services.setResponse(QStringLiteral("/v4/articles/"), R"({"results":[]})");

        QTemporaryDir store;
        auto app = openApp(store);
        AppRouter::instance()->push(AppRouter::webcastPath(id));
        QTRY_VERIFY(app->find("webcastTabs"));
        app->click(childNamed(app->find("webcastTabs"), "segment2"));
        QTRY_VERIFY(app->find("materialsEmpty"));

        QStringList searches;
        for (const QString &target : m_services.requestTargets()) {
            if (!target.startsWith(QLatin1String("/v4/articles/")))
                continue;
            const QUrlQuery items(target.section(u'?', 1));
            if (items.hasQueryItem("search")) {
                QCOMPARE(items.queryItems().size(), 2);
                QCOMPARE(items.queryItemValue("limit"), QStringLiteral("10"));
                searches << items.queryItemValue("search", QUrl::FullyDecoded);
            }
        }
        QCOMPARE(searches, QStringList{query});
        m_services.setResponse(QStringLiteral("/v4/articles/"), fixtureBytes());
    }

private:
    static QByteArray fixtureBytes()
    {
        return QJsonDocument(fixtureObject("snapi/articles_latest.json")).toJson();
    }
};

QTEST_MAIN(TestLibraryAndWebcast)
#include "tst_library_and_webcast.moc"
