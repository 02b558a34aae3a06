// A scripted hour of typical use, the whole window in this process against the local service
// double, on a clock the benchmark moves: how many requests reach the launch service, step by
// step, against the hourly budget of its free tier.
//   bench_request_budget [--details N]      (default 10 launch details)
#include "app_harness.h"
#include "fake_services.h"
#include "fixture_json.h"

#include "app/headless_rendering.h"
#include "core/navigation/app_router.h"
#include "core/network/network_providers.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Used for the printed heading and ratio alone; going over it does not change the exit status.
constexpr int hourlyBudget = 15;
const QString launchServicePrefix = QStringLiteral("/2.3.0/");

// Counts every matching target recorded so far, so a single step's share is the difference between
// two calls. Requests under other paths are left out.
int launchRequests(const FakeServices &services)
{
    return int(std::count_if(services.requestTargets().cbegin(), services.requestTargets().cend(),
                             [](const QString &target) { return target.startsWith(launchServicePrefix); }));
}

// Keeps the event loop turning while it waits, which lets the window and the service double in
// this process make progress. Returns as soon as the condition holds, or false at the timeout.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// Types as a person does: a key at a time, 120 ms apart.
void typeLikeAPerson(QQuickWindow *window, const QString &text)
{
    // The pauses pass in real time, not on the benchmark's clock: the 8 characters of "Falcon 9"
    // take about a second. The cast to char keeps one byte, so the text has to be ASCII.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, window, QTest::asciiToKey(char(c.unicode())), QString(c), Qt::NoModifier);
        QTest::qWait(120);
    }
}

// Holds what outlasts a restart of the application: the store directory, the movable clock and the
// running total. The services are held by reference and must outlive it.
class Hour
{
public:
    Hour(const QString &storeDir, FakeServices &services)
        : m_storeDir(storeDir), m_services(services), m_now(QDateTime::currentDateTimeUtc())
    {
    }

    // The window as start-up builds it, its response cache on the benchmark's clock.
    void start()
    {
        m_app = std::make_unique<AppHarness>(
            m_storeDir, m_services.baseUrl(), std::make_shared<FakeReminderFacility>(), [this](ProviderScope &scope) {
                // The cache gets a function rather than a time, so advance() ages the entries of a
                // cache that is already running. The function captures this object, which
                // therefore has to stay in place while the harness exists.
                scope.overrideWith(jsonCacheProvider, new JsonCache(scope.read(prefsProvider), [this] { return m_now; }));
            });
        m_app->window()->show();
        m_app->window()->requestActivate();
        // The searches are typed into it.
        if (!QTest::qWaitForWindowActive(m_app->window()))
            qFatal("the window never became active");
    }
    // Needed before a second start(): assigning over m_app would build the new harness on the same
    // directory before destroying the old one.
    void stop() { m_app.reset(); }
    void advance(int minutes) { m_now = m_now.addSecs(60 * minutes); }
    AppHarness &app() { return *m_app; }
    AppRouter *router() { return m_app->router(); }

    // Runs one step and reports the launch-service requests it made; false when its screen
    // showed no data.
    bool step(const char *name, const std::function<bool()> &run)
    {
        // With 4 requests before and 7 after, the step made 3. One arriving later than the 300 ms
        // pause below is counted in the step that follows.
        const int before = launchRequests(m_services);
        const bool shown = run();
        QTest::qWait(300); // requests a screen makes just after its data arrived
        const int made = launchRequests(m_services) - before;
        m_total += made;
        std::printf("  %-50s %3d%s\n", name, made, shown ? "" : "   (no data shown)");
        return shown;
    }
    int total() const { return m_total; }

private:
    QString m_storeDir;
    FakeServices &m_services;
    QDateTime m_now;
    // Declared after m_now, so it is destroyed first and its cache never reads a dead clock.
    std::unique_ptr<AppHarness> m_app;
    int m_total = 0;
};

QStringList upcomingRecords(FakeServices &services)
{
    // Each listed launch answers its own detail request with its list record marked detailed.
    QStringList ids;
    const QJsonArray results = fixtureObject(QStringLiteral("ll2/upcoming_normal_page1.json"))
                                   .value(QLatin1String("results")).toArray();
    for (const QJsonValue &value : results) {
        QJsonObject launch = value.toObject();
        launch.insert(QStringLiteral("response_mode"), QStringLiteral("detailed"));
        const QString id = launch.value(QLatin1String("id")).toString();
        ids << id;
        services.setResponse(launchServicePrefix + QStringLiteral("launches/%1/").arg(id),
                             QJsonDocument(launch).toJson(QJsonDocument::Compact));
    }
    return ids;
}

QObject *pageOf(QQuickItem *child) { return child ? child->parentItem() : nullptr; }

} // namespace

int main(int argc, char *argv[])
{
    preferHeadlessRendering();
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Without a value after the option the default of 10 stands; text that is not a number becomes
    // 0, and the details step then opens nothing.
    const int detailsArgument = arguments.indexOf(QStringLiteral("--details"));
    const int details = detailsArgument >= 0 && detailsArgument + 1 < arguments.size()
                            ? arguments.at(detailsArgument + 1).toInt()
                            : 10;

    FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
    if (!services.start())
        return 1;
    const QStringList ids = upcomingRecords(services);
    QTemporaryDir store;
    Hour hour(store.path(), services);
    // Combined below with &=, which does not short-circuit, so the later steps still run and are
    // counted after one has failed.
    bool allShown = true;

    std::printf("Launch service requests in a scripted hour (budget %d)\n", hourlyBudget);
    // The window is built inside the step, so that the requests of start-up itself are counted.
    allShown &= hour.step("start on Launches", [&] {
        hour.start();
        return waitFor([&] { return hour.app().find(QStringLiteral("heroCard")) != nullptr; });
    });
    allShown &= hour.step(qPrintable(QStringLiteral("open %1 launch details, a minute apart").arg(details)), [&] {
        bool shown = true;
        for (int i = 0; i < details; ++i) {
            // By default the steps move the clock 10 + 6 + 2 + 10 + 5 + 5 = 38 minutes. Each
            // further detail adds one, so 32 details fill the hour exactly.
            hour.advance(1);
            // Asking for more details than there are listed launches starts again from the first
            // id, which repeats a launch already opened.
            hour.router()->push(AppRouter::launchPath(ids.at(i % ids.size())));
            shown &= waitFor([&] {
                QQuickItem *page = hour.app().find(QStringLiteral("launchDetailPage"));
                return page && page->property("detailed").toBool();
            });
            QTest::keyClick(hour.app().window(), Qt::Key_Escape);
            // The page must be gone before the next round, or find() could match the one just
            // closed and report its data as the new launch's.
            waitFor([&] { return !hour.app().find(QStringLiteral("launchDetailPage")); });
        }
        return shown;
    });
    allShown &= hour.step("3 searches typed key by key", [&] {
        bool shown = true;
        for (const QString &query : {QStringLiteral("Falcon 9"), QStringLiteral("Starlink"), QStringLiteral("Soyuz")}) {
            hour.advance(2);
            QTest::keyClick(hour.app().window(), Qt::Key_F, Qt::ControlModifier);
            QTest::keyClick(hour.app().window(), Qt::Key_Escape); // an empty field
            typeLikeAPerson(hour.app().window(), query);
            // A search without matches also counts as shown, through its empty view.
            shown &= waitFor([&] {
                return !hour.app().findAll(QStringLiteral("launchResult")).isEmpty()
                       || hour.app().find(QStringLiteral("emptyView"));
            });
        }
        return shown;
    });
    allShown &= hour.step("Library: news, then previous launches", [&] {
        hour.advance(2);
        hour.router()->selectBranch(3);
        bool shown = waitFor([&] { return !hour.app().findAll(QStringLiteral("articleCard")).isEmpty(); });
        // The tab is switched through the page's own method, found as the parent of the tab bar,
        // once the news cards have appeared.
        QMetaObject::invokeMethod(pageOf(hour.app().find(QStringLiteral("libraryTabs"))), "selectTab",
                                  Q_ARG(QVariant, 1));
        shown &= waitFor([&] { return !hour.app().findAll(QStringLiteral("previousLaunchRow")).isEmpty(); });
        return shown;
    });
    allShown &= hour.step("two refreshes (F5) on Launches, 5 minutes apart", [&] {
        hour.router()->selectBranch(0);
        bool shown = waitFor([&] { return hour.app().find(QStringLiteral("heroCard")) != nullptr; });
        for (int i = 0; i < 2; ++i) {
            hour.advance(5);
            QTest::keyClick(hour.app().window(), Qt::Key_F5);
            // The hero card may still be on screen from before, in which case the wait below
            // returns at once; this second gives the refresh time to send its requests.
            QTest::qWait(1000);
            shown &= waitFor([&] { return hour.app().find(QStringLiteral("heroCard")) != nullptr; });
        }
        return shown;
    });
    allShown &= hour.step("Subscriptions: missions, agencies, pads", [&] {
        hour.advance(5);
        hour.router()->selectBranch(1);
        bool shown = waitFor([&] { return hour.app().find(QStringLiteral("tabs")) != nullptr; });
        // Looked up once and used for both tab changes, so the page has to stay alive through the
        // step.
        QObject *page = pageOf(hour.app().find(QStringLiteral("tabs")));
        QMetaObject::invokeMethod(page, "selectTab", Q_ARG(QVariant, 1));
        shown &= waitFor([&] { return !hour.app().findAll(QStringLiteral("agencyRow")).isEmpty(); });
        QMetaObject::invokeMethod(page, "selectTab", Q_ARG(QVariant, 2));
        shown &= waitFor([&] { return !hour.app().findAll(QStringLiteral("padRow")).isEmpty(); });
        return shown;
    });
    // The clock moves while no application is running, and the new one opens the same store
    // directory, so any entries kept there are five minutes older.
    allShown &= hour.step("restart", [&] {
        hour.stop();
        hour.advance(5);
        hour.start();
        return waitFor([&] { return hour.app().find(QStringLiteral("heroCard")) != nullptr; });
    });
    hour.stop();

    std::printf("  %-50s %3d\n", "in all", hour.total());
    // 12 requests would print 0.80; anything above 1.00 is over the budget.
    std::printf("  ratio to the budget: %.2f\n", double(hour.total()) / hourlyBudget);
    // A screen that stayed empty may have made fewer requests than real use would, so the run
    // fails even when the total looks low.
    if (!allShown) {
        std::fputs("a step showed no data\n", stderr);
        return 1;
    }
    return 0;
}
