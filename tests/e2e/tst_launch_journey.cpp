// The launch journey through the whole window against the local service double: the list,
// one launch's detail, the cache after a restart and the rate limit with its retry.

#include "app_harness.h"
#include "fixture_json.h"

#include "fake_services.h"
#include "features/launches/data/launch_models.h"

#include <QJsonArray>
#include <QTemporaryDir>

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

} // namespace

class TestLaunchJourney : public QObject
{
    Q_OBJECT

private slots:
    void heroAndRowsFollowTheServiceOrder()
    {
        FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        QVERIFY(services.start());
        QTemporaryDir store;
        AppHarness app(store.path(), services.baseUrl());
        const QStringList ids = upcomingIds();

        QTRY_COMPARE_WITH_TIMEOUT(launchIdOf(app.find(QStringLiteral("heroCard"))), ids.first(), 10000);
        // Six rows below the hero card while collapsed, in the order the service sent them.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(launchIdOf(app.find(QStringLiteral("launchRow%1").arg(i))), ids.at(i + 1));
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
        QCOMPARE(launchIdOf(restarted.find(QStringLiteral("launchRow5"))), ids.at(6));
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
