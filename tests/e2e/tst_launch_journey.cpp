// The launch journey through the whole window against the local service double: the list,
// one launch's detail, the cache after a restart and the rate limit with its retry.

#include "aged_cache.h"
#include "app_harness.h"
#include "fixture_json.h"

#include "fake_services.h"
#include "features/launches/data/launch.h"
#include "features/subscriptions/providers/subscriptions_store.h"
#include "upcoming_ahead.h"

#include <QJsonArray>
#include <QPointer>
#include <QQuickWindow>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QQmlProperty>

#include <algorithm>
#include <functional>

namespace {

const QString starlinkId = QStringLiteral("9d12fbac-53de-4517-9191-4697fbc07dd2");

QStringList upcomingIds()
{
    QStringList ids;
    for (const QJsonValue &launch : fixtureObject(QStringLiteral("ll2/upcoming_normal_page1.json"))
                                        .value(QLatin1String("results")).toArray())
        ids << launch.toObject().value(QLatin1String("id")).toString();
    return ids;
}

// The recorded upcoming list as the service would send it after `change`.
QByteArray upcomingWith(const std::function<void(QJsonArray &)> &change)
{
    QJsonObject page = fixtureObject(QStringLiteral("ll2/upcoming_normal_page1.json"));
    QJsonArray results = page.value(QLatin1String("results")).toArray();
    change(results);
    page.insert(QLatin1String("results"), results);
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

QString launchIdOf(QQuickItem *card)
{
    return card ? card->property("launch").value<Launch>().id() : QString();
}

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

QQuickItem *childNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = childNamed(child, name))
            return found;
    }
    return nullptr;
}

QRectF sceneRectOf(QQuickItem *item)
{
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// Every rectangle the flying picture takes, from `trigger` until it has gone (or `quietMs`
// have passed without any flight): where it is first seen, then at each move.
QList<QRectF> traceFlight(const AppHarness &app, const std::function<void()> &trigger, int quietMs = 0)
{
    QList<QRectF> frames;
    QPointer<QQuickItem> shape;
    QObject guard;
    const auto record = [&] {
        if (shape && shape->isVisible())
            frames << sceneRectOf(shape);
    };
    QObject::connect(app.window(), &QQuickWindow::afterAnimating, &guard, [&] {
        if (shape || !(shape = app.find(QStringLiteral("heroFlight"))))
            return;
        record();
        for (auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                             &QQuickItem::heightChanged})
            QObject::connect(shape, changed, &guard, record);
    });
    trigger();
    if (quietMs > 0)
        QTest::qWait(quietMs);
    else if (!QTest::qWaitFor([&] { return !frames.isEmpty() && !app.find(QStringLiteral("heroFlight")); }, 5000))
        qWarning("the flight did not end within 5 s");
    return frames;
}

// The largest distance between matching edges of two rectangles.
qreal edgeDistance(const QRectF &a, const QRectF &b)
{
    return std::max({qAbs(a.left() - b.left()), qAbs(a.top() - b.top()), qAbs(a.right() - b.right()),
                     qAbs(a.bottom() - b.bottom())});
}

QByteArray describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toUtf8();
}

} // namespace

class TestLaunchJourney : public QObject
{
    Q_OBJECT

    // Every message a snack bar was given, in order.
    QStringList m_snackTexts;

public slots:
    void recordSnackText() { m_snackTexts << sender()->property("text").toString(); }

private slots:
    void heroAndRowsFollowTheServiceOrder()
    {
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        QTemporaryDir store;
        AppHarness app(store.path(), services.baseUrl());
        QVERIFY(app.showAt(400, 860));
        const QStringList ids = upcomingIds();

        QTRY_COMPARE_WITH_TIMEOUT(launchIdOf(app.find(QStringLiteral("heroCard"))), ids.first(), 10000);
        // Six rows below the hero card while collapsed, in the order the service sent them.
        // The list builds its rows as it lays itself out, a moment after the card.
        for (int i = 0; i < 6; ++i)
            QTRY_COMPARE(launchIdOf(app.find(QStringLiteral("launchRow%1").arg(i))), ids.at(i + 1));
        QVERIFY(!app.find(QStringLiteral("launchRow6")));
        QCOMPARE(textOf(app.find(QStringLiteral("showMoreButton"))),
                 QStringLiteral("Показать ещё %1").arg(ids.size() - 7));
    }

    void detailShowsTheServiceTimelineInOrder()
    {
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        QTemporaryDir store;
        AppHarness app(store.path(), services.baseUrl());
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("heroCard")), 10000);

        // As a card's tap does it: through the router the window's QML uses.
        AppRouter *router = app.router();
        QVERIFY(router);
        router->push(AppRouter::launchPath(starlinkId));
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("launchDetailPage")), 5000);
        QQuickItem *page = app.find(QStringLiteral("launchDetailPage"));
        QTRY_VERIFY_WITH_TIMEOUT(page->property("detailed").toBool(), 10000);
        const QString detailPath = QStringLiteral("/2.3.0/launches/%1/").arg(starlinkId);
        QVERIFY(std::any_of(services.requestTargets().begin(), services.requestTargets().end(),
                            [&](const QString &target) { return target.startsWith(detailPath); }));

        // The tab strip may sit below the fold of the test window; choose the tab as the strip does.
        page->setProperty("tab", 1);
        const Launch starlink = Launch::fromJson(
            fixtureObject(QStringLiteral("ll2/launch_detailed_falcon9_starlink_6-99.json")));
        const QList<TimelineEvent> events = starlink.effectiveTimeline();
        QCOMPARE(events.size(), 13);
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("timelineRow12")), 5000);
        QVERIFY(!app.find(QStringLiteral("timelineRow13")));
        for (int i = 0; i < events.size(); ++i) {
            QQuickItem *row = app.find(QStringLiteral("timelineRow%1").arg(i));
            QCOMPARE(textOf(childNamed(row, QStringLiteral("label"))), events.at(i).label());
        }

        // The stages tab names the booster and its landing place.
        page->setProperty("tab", 2);
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("rocketSpecs")), 5000);

        QTest::keyClick(app.window(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!app.find(QStringLiteral("launchDetailPage")), 5000);
    }

    void pictureFliesBetweenCardAndHeader_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("listIndex");
        QTest::addColumn<bool>("collapseFirst");
        QTest::newRow("hero card") << QStringLiteral("heroCard") << QStringLiteral("heroImage") << 0 << false;
        // A row carries the tag itself; only the picture inside it may fly.
        QTest::newRow("row") << QStringLiteral("launchRow0") << QStringLiteral("rowImage") << 1 << false;
        // Closing leaves from the header as it stands: collapsed to the toolbar.
        QTest::newRow("collapsed header") << QStringLiteral("heroCard") << QStringLiteral("heroImage") << 0 << true;
    }

    void pictureFliesBetweenCardAndHeader()
    {
        QFETCH(QString, opener);
        QFETCH(QString, picture);
        QFETCH(int, listIndex);
        QFETCH(bool, collapseFirst);
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        QTemporaryDir store;
        AppHarness app(store.path(), services.baseUrl());
        app.window()->resize(400, 860); // the hero card and the first rows above the fold
        QTRY_COMPARE_WITH_TIMEOUT(launchIdOf(app.find(opener)), upcomingIds().at(listIndex), 10000);
        QQuickItem *card = app.find(opener);
        QQuickItem *cardPicture = childNamed(card, picture);
        QVERIFY(cardPicture);
        // Pictures loaded and entrances over: the card stands still where it will be landed on.
        QTest::qWait(1200);
        const QRectF cardRect = sceneRectOf(cardPicture);

        const QList<QRectF> opening = traceFlight(app, [&] { app.click(card); });
        QVERIFY2(!opening.isEmpty(), "nothing flew on opening");
        QQuickItem *header = app.find(QStringLiteral("detailHeader"));
        QVERIFY(header);
        QRectF headerRect = sceneRectOf(header);
        QCOMPARE(headerRect.height(), 360.0);
        // It leaves from the card and lands on the header.
        QVERIFY2(edgeDistance(opening.first(), cardRect) < edgeDistance(opening.first(), headerRect),
                 describe(opening.first()));
        QVERIFY2(edgeDistance(opening.last(), headerRect) <= 1, describe(opening.last()) + " != header " + describe(headerRect));

        if (collapseFirst) {
            QQuickItem *scroll = app.find(QStringLiteral("detailScroll"));
            QVERIFY(scroll);
            scroll->setProperty("contentY", 600);
            QTRY_COMPARE(header->height(), 56.0);
            headerRect = sceneRectOf(header);
        }
        const QList<QRectF> closing = traceFlight(app, [&] { QTest::keyClick(app.window(), Qt::Key_Escape); });
        QVERIFY2(!closing.isEmpty(), "nothing flew on closing");
        QVERIFY2(edgeDistance(closing.first(), headerRect) < edgeDistance(closing.first(), cardRect),
                 describe(closing.first()));
        QVERIFY2(edgeDistance(closing.last(), cardRect) <= 3, describe(closing.last()) + " != card " + describe(cardRect));
        QTRY_VERIFY_WITH_TIMEOUT(!app.find(QStringLiteral("launchDetailPage")), 5000);
    }

    // The webcast page pushed above the detail page leaves the detail on the stack: nothing
    // flies then, nor when it closes; only closing the detail page flies the picture home.
    void onlyClosingTheDetailPageFliesThePictureBack()
    {
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        QTemporaryDir store;
        AppHarness app(store.path(), services.baseUrl());
        app.window()->resize(400, 860); // the hero card and the first rows above the fold
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("heroCard")), 10000);
        QTest::qWait(1200);
        const QRectF cardRect = sceneRectOf(childNamed(app.find(QStringLiteral("heroCard")), QStringLiteral("heroImage")));
        QVERIFY(!traceFlight(app, [&] { app.click(app.find(QStringLiteral("heroCard"))); }).isEmpty());

        AppRouter *router = app.router();
        QVERIFY(router);
        const QString id = upcomingIds().first();
        QCOMPARE(traceFlight(app, [&] { router->push(AppRouter::webcastPath(id)); }, 800).size(), 0);
        QCOMPARE(traceFlight(app, [&] { router->pop(); }, 800).size(), 0);
        QVERIFY(app.find(QStringLiteral("launchDetailPage")));

        const QList<QRectF> closing = traceFlight(app, [&] { router->pop(); });
        QVERIFY(!closing.isEmpty());
        QVERIFY2(edgeDistance(closing.last(), cardRect) <= 3, describe(closing.last()) + " != card " + describe(cardRect));
    }

    // Two providers with two launches each: switching between their chips keeps the list's
    // length, and the screen must still follow.
    void choosingAnotherChipOfTheSameLengthShowsItsLaunches()
    {
        const QStringList ids = upcomingIds();
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        // CASC launches the first and the sixth; ISRO the fourth and the tenth.
        services.setResponse(QStringLiteral("/2.3.0/launches/upcoming/"), upcomingWith([](QJsonArray &results) {
            QJsonObject sixth = results.at(5).toObject();
            sixth.insert(QLatin1String("launch_service_provider"),
                         results.at(0).toObject().value(QLatin1String("launch_service_provider")));
            results[5] = sixth;
        }));
        QTemporaryDir store;
        AppHarness app(store.path(), services.baseUrl());
        QVERIFY(app.showAt(400, 860));
        QTRY_COMPARE_WITH_TIMEOUT(launchIdOf(app.find(QStringLiteral("heroCard"))), ids.first(), 10000);

        const auto chooseChip = [&app](const QString &label) {
            for (int i = 0; i < 8; ++i) {
                QQuickItem *chip = app.find(QStringLiteral("chip%1").arg(i));
                if (chip && chip->property("label").toString() == label) {
                    app.click(chip);
                    return true;
                }
            }
            return false;
        };
        // The chips come with the list, a moment after the hero card.
        QTRY_VERIFY(chooseChip(QStringLiteral("CASC")));
        QTRY_COMPARE(launchIdOf(app.find(QStringLiteral("heroCard"))), ids.at(0));
        QTRY_COMPARE(launchIdOf(app.find(QStringLiteral("launchRow0"))), ids.at(5));
        QTRY_VERIFY(chooseChip(QStringLiteral("ISRO")));
        QTRY_COMPARE(launchIdOf(app.find(QStringLiteral("heroCard"))), ids.at(3));
        QTRY_COMPARE(launchIdOf(app.find(QStringLiteral("launchRow0"))), ids.at(9));
    }

    // A refresh in which one launch leaves and another takes its place: the newcomer gets a row
    // of its own in that place, and the other rows stay the very items they were.
    void aRefreshOfTheSameLengthChangesTheRowInPlace()
    {
        const QStringList ids = upcomingIds();
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        QTemporaryDir store;
        AppHarness app(store.path(), services.baseUrl());
        QVERIFY(app.showAt(400, 860));
        QTRY_COMPARE_WITH_TIMEOUT(launchIdOf(app.find(QStringLiteral("launchRow3"))), ids.at(4), 10000);
        QList<QPointer<QQuickItem>> rowsBefore;
        for (int i = 0; i < 6; ++i)
            rowsBefore << app.find(QStringLiteral("launchRow%1").arg(i));

        const QString newcomer = QStringLiteral("0d1e2f30-0000-4000-8000-000000000042");
        services.setResponse(QStringLiteral("/2.3.0/launches/upcoming/"), upcomingWith([&newcomer](QJsonArray &results) {
            QJsonObject entering = results.at(4).toObject();
            entering.insert(QLatin1String("id"), newcomer);
            entering.insert(QLatin1String("name"), QStringLiteral("Spectrum | Flight Three"));
            results[4] = entering;
        }));
        ageCachedAnswers(*app.scope().read(prefsProvider));
        QTest::keyClick(app.window(), Qt::Key_F5);
        QTRY_COMPARE_WITH_TIMEOUT(launchIdOf(app.find(QStringLiteral("launchRow3"))), newcomer, 10000);
        for (int i = 0; i < 6; ++i) {
            if (i == 3)
                continue;
            QVERIFY2(rowsBefore.at(i) && rowsBefore.at(i) == app.find(QStringLiteral("launchRow%1").arg(i)),
                     qPrintable(QStringLiteral("row %1 was built anew").arg(i)));
            QCOMPARE(launchIdOf(rowsBefore.at(i)), ids.at(i + 1));
        }
        QTRY_VERIFY(!rowsBefore.at(3)); // the launch that left took its row with it
    }

    // A maximised window does not stretch the pages across the screen: the detail and webcast
    // pages stand in the sections' centred 560 px column.
    void wideWindowsKeepThePagesInTheColumn()
    {
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        QTemporaryDir store;
        AppHarness app(store.path(), services.baseUrl());
        app.window()->resize(1280, 860);
        const auto column = [](QQuickItem *item) {
            return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        };
        app.router()->push(AppRouter::launchPath(starlinkId));
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("launchDetailPage")), 5000);
        QTRY_COMPARE(column(app.find(QStringLiteral("launchDetailPage"))), QRectF(360, 0, 560, 860));
        app.router()->pop();
        QTRY_VERIFY(!app.find(QStringLiteral("launchDetailPage")));

        app.router()->push(AppRouter::webcastPath(starlinkId));
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("webcastAppBar")), 5000);
        QTRY_COMPARE(column(app.find(QStringLiteral("webcastAppBar"))), QRectF(360, 0, 560, 60));
    }

    // Following and at once unfollowing on the detail page: both toggles complete, and the
    // snack bar ends on the second one's word.
    void everyCompletedToggleSaysSo()
    {
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        services.setResponse(QStringLiteral("/2.3.0/launches/upcoming/"), upcomingInTheFuture());
        QTemporaryDir store;
        AppHarness app(store.path(), services.baseUrl());
        QVERIFY(app.showAt(400, 860));
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("heroCard")), 10000);
        const QString id = launchIdOf(app.find(QStringLiteral("heroCard")));
        app.router()->push(AppRouter::launchPath(id));
        QQuickItem *cta = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((cta = app.find(QStringLiteral("subscribeCta"))), 5000);
        QTest::qWait(600); // the page has slid into place

        m_snackTexts.clear();
        for (QQuickItem *bar : app.window()->findChildren<QQuickItem *>(QStringLiteral("snackBar")))
            QQmlProperty(bar, QStringLiteral("text")).connectNotifySignal(this, SLOT(recordSnackText()));
        app.click(cta);
        app.click(cta);
        const QString followed = QStringLiteral("Подписка оформлена. Напомним перед стартом.");
        const QString unfollowed = QStringLiteral("Подписка отменена");
        QTRY_VERIFY2_WITH_TIMEOUT(!m_snackTexts.isEmpty() && m_snackTexts.last() == unfollowed,
                                  qPrintable(m_snackTexts.join(QStringLiteral(" / "))), 5000);
        // The second toggle's word replaces the first's; when both answers came in one turn,
        // the first word had no moment on screen at all.
        QVERIFY2(m_snackTexts == QStringList({followed, unfollowed}) || m_snackTexts == QStringList{unfollowed},
                 qPrintable(m_snackTexts.join(QStringLiteral(" / "))));
        QTRY_VERIFY(!app.scope().read(subscriptionsProvider)->value().hasLaunch(id));
    }

    void restartWithoutServicesShowsTheCachedList()
    {
        QTemporaryDir store;
        const QStringList ids = upcomingIds();
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        {
            AppHarness app(store.path(), services.baseUrl());
            QTRY_COMPARE_WITH_TIMEOUT(launchIdOf(app.find(QStringLiteral("heroCard"))), ids.first(), 10000);
        }
        // The same addresses with nobody listening: the cached answers are served.
        services.setFault(FakeServices::Fault::ConnectionRefused);
        AppHarness restarted(store.path(), services.baseUrl());
        QTRY_COMPARE_WITH_TIMEOUT(launchIdOf(restarted.find(QStringLiteral("heroCard"))), ids.first(), 10000);
        QTRY_COMPARE(launchIdOf(restarted.find(QStringLiteral("launchRow5"))), ids.at(6));
    }

    void rateLimitThenRetry()
    {
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        services.setFault(FakeServices::Fault::RateLimited);
        QTemporaryDir store;
        AppHarness app(store.path(), services.baseUrl());

        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("errorView")), 10000);
        QCOMPARE(textOf(childNamed(app.find(QStringLiteral("errorView")), QStringLiteral("message"))),
                 QStringLiteral("Лимит запросов к Launch Library исчерпан. Попробуйте через несколько минут."));
        QVERIFY(!app.find(QStringLiteral("heroCard")));

        services.setFault(FakeServices::Fault::None);
        app.click(app.find(QStringLiteral("retryButton")));
        QTRY_COMPARE_WITH_TIMEOUT(launchIdOf(app.find(QStringLiteral("heroCard"))), upcomingIds().first(), 10000);
        QVERIFY(!app.find(QStringLiteral("errorView")));
    }
};

QTEST_MAIN(TestLaunchJourney)
#include "tst_launch_journey.moc"
