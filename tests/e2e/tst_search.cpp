// The Search section in the whole window against the local service double, driven with the
// keyboard as a person does it.

#include "app_harness.h"
#include "fake_services.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QString launchSearchPath = "/2.3.0/launches/";
const QString newsPath = "/v4/articles/";
const QString emptyPage = R"({"count":0,"next":null,"previous":null,"results":[]})";

// The searches (requests with a "search" parameter) that reached `path`, by their decoded text.
QStringList searchesAt(const FakeServices &services, const QString &path)
{
    QStringList found;
    for (const FakeServices::ReceivedRequest &request : services.receivedRequests())
        if (request.path == path)
            found += request.values("search");
    return found;
}

bool isInside(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (; item; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

// Whether all of `item` shows inside the results' viewport.
bool isInView(QQuickItem *item, QQuickItem *viewport)
{
    const QRectF shown = viewport->mapRectToScene(QRectF(0, 0, viewport->width(), viewport->height()));
    return shown.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
}

// Scrolls the results so that `item` is on screen, as a person would before clicking it.
void scrollTo(QQuickItem *item)
{
    QQuickItem *results = item;
    while (results && !results->inherits("QQuickFlickable"))
        results = results->parentItem();
    QQuickItem *content = results->property("contentItem").value<QQuickItem *>();
    results->setProperty("contentY", item->mapToItem(content, QPointF(0, 0)).y() - 20);
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT

    FakeServices *m_services = nullptr;
    QTemporaryDir *m_store = nullptr;
    AppHarness *m_app = nullptr;

    QQuickWindow *window() const { return m_app->window(); }
    QQuickItem *field() const { return m_app->find("searchField"); }
    QString fieldText() const { return field()->property("text").toString(); }

    void openSearch()
    {
        QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(field() && field()->hasActiveFocus());
    }
    // Types as a person does: a key at a time, `gapMs` apart.
    void type(const QString &text, int gapMs = 0)
    {
        for (const QChar c : text) {
            const Qt::Key key = c.unicode() < 128 ? QTest::asciiToKey(char(c.unicode())) : Qt::Key(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, window(), key, QString(c), Qt::NoModifier);
            if (gapMs > 0)
                QTest::qWait(gapMs);
        }
    }
    void clearField() { QTest::keyClick(window(), Qt::Key_Escape); }
    // Searches `text` with connections refused and nothing cached: both sections say so.
    void searchOffline(const QString &text)
    {
        m_services->setFault(FakeServices::Fault::ConnectionRefused);
        openSearch();
        type(text);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->findAll("errorView").size(), 2, 10000);
        for (QQuickItem *view : m_app->findAll("errorView"))
            QCOMPARE(view->property("message").toString(), QString("Нет соединения с интернетом"));
    }

private slots:
    void init()
    {
        m_services = new FakeServices(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(m_services->start());
        m_store = new QTemporaryDir;
        m_app = new AppHarness(m_store->path(), m_services->baseUrl());
        // Tall enough for the article results to be built below the launch results.
        window()->resize(400, 860);
        window()->show();
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    void cleanup()
    {
        delete m_app;
        delete m_store;
        delete m_services;
    }

    void typingAWordCostsOneRequestPerServiceAndARepeatIsServedFromTheCache()
    {
        openSearch();
        type("Falcon 9", 80); // gaps far below the pause that commits
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll("launchResult").isEmpty(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll("articleResult").isEmpty(), 5000);
        QCOMPARE(searchesAt(*m_services, launchSearchPath), QStringList({"Falcon 9"}));
        QCOMPARE(searchesAt(*m_services, newsPath), QStringList({"Falcon 9"}));

        clearField();
        type("Starlink", 80);
        QTRY_COMPARE_WITH_TIMEOUT(searchesAt(*m_services, newsPath).size(), 2, 5000);
        clearField();
        type("Falcon 9", 80);
        QTest::qWait(1200);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll("launchResult").isEmpty(), 5000);
        QCOMPARE(searchesAt(*m_services, launchSearchPath), QStringList({"Falcon 9", "Starlink"}));
        QCOMPARE(searchesAt(*m_services, newsPath), QStringList({"Falcon 9", "Starlink"}));
        qInfo("requests for typing \"Falcon 9\", \"Starlink\", \"Falcon 9\": launches %lld, news %lld",
              qlonglong(searchesAt(*m_services, launchSearchPath).size()),
              qlonglong(searchesAt(*m_services, newsPath).size()));
    }

    void theQueryReachesBothServicesAsOneParameter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("ampersand and equals") << "a&limit=1";
        QTest::newRow("hash") << "Starship #5";
        QTest::newRow("percent") << "100% успех";
        QTest::newRow("plus") << "SpaceX+NASA";
        QTest::newRow("slash and dots") << "../../pads/ x";
        QTest::newRow("quotes") << "\"Falcon\" 'Heavy'";
        QTest::newRow("cyrillic") << "Союз МС-25";
        QTest::newRow("spaces around") << "   Ariane 6   ";
        QTest::newRow("long paste") << QString("Starlink ").repeated(56).left(500);
    }
    void theQueryReachesBothServicesAsOneParameter()
    {
        QFETCH(QString, typed);
        openSearch();
        type(typed);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(searchesAt(*m_services, newsPath).size(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(searchesAt(*m_services, launchSearchPath).size(), 1, 5000);

        QCOMPARE(fieldText(), typed);
        const QString expected = typed.trimmed();
        for (const FakeServices::ReceivedRequest &request : m_services->receivedRequests()) {
            if (request.values("search").isEmpty())
                continue;
            QVERIFY2(request.path == launchSearchPath || request.path == newsPath, qPrintable(request.path));
            QCOMPARE(request.values("search"), QStringList({expected}));
            QStringList names;
            for (const auto &parameter : request.parameters)
                names << parameter.first;
            names.sort();
            if (request.path == launchSearchPath)
                QCOMPARE(names, QStringList({"limit", "mode", "ordering", "search"}));
            else
                QCOMPARE(names, QStringList({"limit", "search"}));
        }
    }

    void aLateAnswerForAnOlderQueryNeverReplacesTheNewerResults()
    {
        // "Falcon" finds nothing, slowly; "Falcon 9" finds launches and articles at once.
        m_services->setResponse(launchSearchPath + "?search=Falcon&limit=30&mode=normal&ordering=-net", emptyPage.toUtf8());
        m_services->setResponse(newsPath + "?search=Falcon&limit=20", emptyPage.toUtf8());
        m_services->setSlowDelayMs(1500);
        m_services->setFault(FakeServices::Fault::Slow);
        openSearch();
        type("Falcon");
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(searchesAt(*m_services, newsPath).size(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(searchesAt(*m_services, launchSearchPath).size(), 1, 5000);

        m_services->setFault(FakeServices::Fault::None);
        type(" 9");
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll("launchResult").isEmpty(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll("articleResult").isEmpty(), 5000);
        const qsizetype rows = m_app->findAll("launchResult").size();
        const qsizetype tiles = m_app->findAll("articleResult").size();
        QVERIFY(tiles > 0);

        QTest::qWait(2500); // the slow answers for "Falcon" have come in by now
        QCOMPARE(searchesAt(*m_services, launchSearchPath), QStringList({"Falcon", "Falcon 9"}));
        QVERIFY(!m_app->find("emptyView"));
        QCOMPARE(m_app->findAll("launchResult").size(), rows);
        QCOMPARE(m_app->findAll("articleResult").size(), tiles);
        QCOMPARE(fieldText(), QString("Falcon 9"));
    }

    void keyboardFindsSuggestionsResultsAndClears()
    {
        // "/" from the launches section, where no text field has the keyboard.
        QTest::keyClick(window(), Qt::Key_Slash, Qt::NoModifier);
        QTRY_VERIFY(field() && field()->hasActiveFocus());
        QVERIFY(m_app->find("suggestion_0"));

        QTest::keyClick(window(), Qt::Key_Down);
        QTest::keyClick(window(), Qt::Key_Down);
        QTest::keyClick(window(), Qt::Key_Return);
        QCOMPARE(fieldText(), QString("Falcon 9"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll("launchResult").isEmpty(), 5000);

        // Esc empties the field and brings the suggestions back at once.
        QTest::keyClick(window(), Qt::Key_Escape);
        QCOMPARE(fieldText(), QString());
        QTRY_VERIFY(m_app->find("suggestion_0"));
        QVERIFY(field()->hasActiveFocus());
    }

    void offlineEachSectionShowsItsOwnError()
    {
        searchOffline("Starlink");
    }

    void tabWalksTheResultsInOrderKeepingEachInView()
    {
        openSearch();
        type("Starlink");
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll("launchResult").isEmpty(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll("articleResult").isEmpty(), 5000);
        QTest::qWait(1000); // the rows' entrances are over
        const QList<QQuickItem *> expected = m_app->findAll("launchResult") + m_app->findAll("articleResult");
        QQuickItem *viewport = m_app->find("searchBody");

        QList<QQuickItem *> reached;
        for (int press = 0; press < 4 * expected.size() && reached.size() < expected.size(); ++press) {
            QTest::keyClick(window(), Qt::Key_Tab);
            QQuickItem *focused = window()->activeFocusItem();
            if (focused == expected.value(reached.size())) {
                reached << focused;
                QVERIFY2(isInView(focused, viewport), qPrintable(QString("result %1 is out of view").arg(reached.size() - 1)));
            } else {
                // Only a control of the result just reached (its subscribe toggle) may come between.
                QVERIFY2(!reached.isEmpty() && isInside(focused, reached.last()),
                         qPrintable(QString("Tab went to %1 after %2 results").arg(focused ? focused->objectName() : "nothing").arg(reached.size())));
            }
            if (press == 0)
                QVERIFY2(focused == expected.first(), "the first Tab from the field goes to the first launch");
        }
        QCOMPARE(reached.size(), expected.size());
    }

    void eachSectionRetriesItsOwnServiceOnceTheNetworkReturns()
    {
        searchOffline("Starlink");
        if (QTest::currentTestFailed())
            return;

        m_services->setFault(FakeServices::Fault::None);
        m_services->resetCounts();
        // The refusals come before the results have faded in; a click waits for that, as a person would.
        QTRY_VERIFY(!m_app->find("searchBody")->property("busy").toBool());
        QQuickItem *launches = m_app->find("launchResults");
        m_app->click(AppHarness::findIn(AppHarness::findIn(launches, "errorView"), "retryButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll("launchResult").isEmpty(), 5000);
        QCOMPARE(searchesAt(*m_services, launchSearchPath), QStringList({"Starlink"}));
        QCOMPARE(searchesAt(*m_services, newsPath), QStringList());
        QQuickItem *news = m_app->find("newsResults");
        QVERIFY(AppHarness::findIn(news, "errorView"));

        QQuickItem *newsRetry = AppHarness::findIn(AppHarness::findIn(news, "errorView"), "retryButton");
        scrollTo(newsRetry);
        m_app->click(newsRetry);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll("articleResult").isEmpty(), 5000);
        QCOMPARE(searchesAt(*m_services, newsPath), QStringList({"Starlink"}));
        QCOMPARE(searchesAt(*m_services, launchSearchPath), QStringList({"Starlink"}));
        QVERIFY(!m_app->find("errorView"));
    }

    void nothingFoundShowsBothEmptyViews()
    {
        m_services->setResponse(launchSearchPath, emptyPage.toUtf8());
        m_services->setResponse(newsPath, emptyPage.toUtf8());
        openSearch();
        type("Zzyzx");
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->findAll("emptyView").size(), 2, 5000);
        QStringList titles;
        for (QQuickItem *view : m_app->findAll("emptyView"))
            titles << view->property("title").toString();
        QCOMPARE(titles, QStringList({"Запусков не найдено", "Новостей не найдено"}));
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
