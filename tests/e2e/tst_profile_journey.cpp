// The Profile section through the real window against the local service double and a fake
// reminder facility: the reminder settings reschedule the followed launches, and clearing the
// response cache reloads the lists, with the network up and down.

#include "app_harness.h"
#include "fixture_json.h"

#include "fake_services.h"
#include "features/launches/data/launch.h"
#include "features/subscriptions/providers/subscriptions_store.h"
#include "future_results.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

namespace {

const QString upcomingPath = QStringLiteral("/2.3.0/launches/upcoming/");
const QString articlesPath = QStringLiteral("/v4/articles/");

// A recorded upcoming launch moved `days` into the future, so that it has a reminder to come.
Launch upcomingLaunch(int index, int days)
{
    QJsonObject launch = fixtureObject(QStringLiteral("ll2/upcoming_normal_page1.json"))
                             .value(QLatin1String("results")).toArray().at(index).toObject();
    const QDateTime net = QDateTime::currentDateTimeUtc().addDays(days);
    launch.insert(QLatin1String("net"), net.toString(Qt::ISODate));
    return Launch::fromJson(launch);
}

// The lead times, in minutes, of the reminders waiting in the facility, by launch.
QMap<QString, qint64> pendingLeads(FakeReminderFacility &facility)
{
    QMap<QString, qint64> leads;
    for (const Reminder &reminder : std::as_const(facility.pending))
        leads.insert(reminder.payload, reminder.at.secsTo(reminder.liftOff) / 60);
    return leads;
}

QString cacheLine(const AppHarness &app)
{
    QQuickItem *line = app.find(QStringLiteral("cacheLine"));
    return line ? line->property("text").toString() : QString();
}

// The number the cache line begins with, or -1.
int cachedCount(const AppHarness &app)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Кэш: (\\d+) ")).match(cacheLine(app));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool asked(const FakeServices &services, const QString &path)
{
    return std::any_of(services.requestTargets().begin(), services.requestTargets().end(),
                       [&](const QString &target) { return target.startsWith(path); });
}

// Whether a snack bar is on show with `text`.
bool snackBarShows(const AppHarness &app, const QString &text)
{
    const QList<QQuickItem *> bars = app.findAll(QStringLiteral("snackBar"));
    return std::any_of(bars.begin(), bars.end(), [&](QQuickItem *bar) {
        return bar->property("state").toString() == QLatin1String("shown") && bar->property("text").toString() == text;
    });
}

} // namespace

class TestProfileJourney : public QObject
{
    Q_OBJECT

    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};

    // Opens the Profile section in a window tall enough to show all of it.
    static void openProfile(AppHarness &app)
    {
        app.window()->resize(480, 1400);
        app.router()->go(QStringLiteral("/profile"));
        QTRY_VERIFY(app.find(QStringLiteral("versionLine")));
        // The list's items fade in one after another; the last one is in place by then.
        QTRY_COMPARE(app.find(QStringLiteral("versionLine"))->parentItem()->parentItem()->opacity(), 1.0);
    }

private slots:
    void initTestCase() { QVERIFY(m_services.start()); }

    void init() { m_services.setFault(FakeServices::Fault::None); }

    void leadTimeTappedQuicklyLeavesTheLastChoice()
    {
        QTemporaryDir store;
        AppHarness app(store.path(), m_services.baseUrl());
        SubscriptionsStore *subscriptions = app.scope().read(subscriptionsProvider);
        const Launch first = upcomingLaunch(0, 2);
        const Launch second = upcomingLaunch(1, 3);
        // The service tells the same times, or the window would take its newer ones.
        for (const Launch &launch : {first, second})
            m_services.changeLaunch(launch.id(), {launch.net(), std::nullopt});
        QVERIFY(awaitResult(subscriptions->toggleLaunch(first)));
        QVERIFY(awaitResult(subscriptions->toggleLaunch(second)));
        openProfile(app);
        // The app bar: 60 tall, its title in headline small at 24.
        QCOMPARE(app.find(QStringLiteral("appBar"))->height(), 60.0);
        QCOMPARE(app.find(QStringLiteral("appBarTitle"))->property("font").value<QFont>().pixelSize(), 24);

        // From 30 minutes, so that the end state differs from both the start and the default.
        QQuickItem *thirtyPill = app.find(QStringLiteral("leadPill30"));
        app.click(thirtyPill);
        QTRY_VERIFY(thirtyPill->property("selected").toBool());
        const QMap<QString, qint64> thirty{{first.id(), 30}, {second.id(), 30}};
        QTRY_COMPARE(pendingLeads(app.reminders()), thirty);

        for (const int minutes : {5, 60, 10})
            app.click(app.find(QStringLiteral("leadPill%1").arg(minutes)));
        awaitDone(subscriptions->reschedulesSettled());
        const QMap<QString, qint64> ten{{first.id(), 10}, {second.id(), 10}};
        QTRY_COMPARE(pendingLeads(app.reminders()), ten);
        QVERIFY(app.find(QStringLiteral("leadPill10"))->property("selected").toBool());
        QVERIFY(!app.find(QStringLiteral("leadPill60"))->property("selected").toBool());

        // Off cancels every reminder and folds the lead times away; on brings both back.
        app.click(app.find(QStringLiteral("remindersRowSwitch")));
        QTRY_VERIFY(app.reminders().pending.isEmpty());
        QTRY_VERIFY(!app.find(QStringLiteral("leadTimeBlock")));
        app.click(app.find(QStringLiteral("remindersRowSwitch")));
        QTRY_COMPARE(pendingLeads(app.reminders()), ten);
        QTRY_VERIFY(app.find(QStringLiteral("leadPill10")));
        QVERIFY(app.find(QStringLiteral("leadPill10"))->property("selected").toBool());
    }

    void cacheLineGrowsAndClearingReloadsTheLists()
    {
        QTemporaryDir store;
        AppHarness app(store.path(), m_services.baseUrl());
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("heroCard")), 10000);
        openProfile(app);
        QTRY_VERIFY(cachedCount(app) > 0);
        const int beforeLibrary = cachedCount(app);

        // The line is live: the Library's answers add to it while the Profile is away.
        app.router()->go(QStringLiteral("/library"));
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("sitePill")), 10000);
        app.router()->go(QStringLiteral("/profile"));
        QTRY_VERIFY(cachedCount(app) > beforeLibrary);

        // The reloads answer late, so the emptied cache can be seen before they refill it.
        m_services.resetCounts();
        m_services.setSlowDelayMs(1500);
        m_services.setFault(FakeServices::Fault::Slow);
        app.click(app.find(QStringLiteral("clearCacheButton")));
        QTRY_COMPARE(cacheLine(app), QStringLiteral("Кэш: 0 ответов • 127.0.0.1"));
        QTRY_VERIFY(snackBarShows(app, QStringLiteral("Кэш очищен, данные обновляются")));
        QTRY_VERIFY(asked(m_services, upcomingPath));
        QTRY_VERIFY(asked(m_services, articlesPath));
        QTRY_VERIFY_WITH_TIMEOUT(cachedCount(app) > 0, 10000);
    }

    void clearedWhileDownThenRetriedUntilTheServicesReturn()
    {
        QTemporaryDir store;
        AppHarness app(store.path(), m_services.baseUrl());
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("heroCard")), 10000);
        openProfile(app);

        m_services.setFault(FakeServices::Fault::ConnectionRefused);
        app.click(app.find(QStringLiteral("clearCacheButton")));
        QTRY_COMPARE(cacheLine(app), QStringLiteral("Кэш: 0 ответов • 127.0.0.1"));

        app.router()->go(QStringLiteral("/launches"));
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("errorView")), 10000);
        QVERIFY(!app.find(QStringLiteral("heroCard")));

        // Still down: the retry fails again and the error view stays.
        app.click(app.find(QStringLiteral("retryButton")));
        QTest::qWait(1000); // a refused connection fails at once
        QVERIFY(app.find(QStringLiteral("errorView")));
        QVERIFY(!app.find(QStringLiteral("heroCard")));

        m_services.setFault(FakeServices::Fault::None);
        app.click(app.find(QStringLiteral("retryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("heroCard")), 10000);
        QVERIFY(!app.find(QStringLiteral("errorView")));
    }
};

QTEST_MAIN(TestProfileJourney)
#include "tst_profile_journey.moc"
