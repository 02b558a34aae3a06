// The window left open all day: resident memory over many rounds of what a person does again
// and again. Each round opens the same launch's detail page through the router (a detailed
// record at the head of the upcoming list, whose picture flies from the list into the page and
// back), lets it settle, shows each of its tabs, closes it, then shows every section in turn,
// back to Launches. After the warm-up rounds (every screen built, every cache filled once)
// further rounds should leave nothing behind: the growth over them is printed as a ratio to the
// memory after the warm-up, with the goal, and per round; the window's item count beside it
// tells pages or delegates that outlive their round from memory the allocator keeps.
// Off screen with the software renderer unless the environment names a platform and backend
// (QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=rhi under a display renders as a desktop does).
//   bench_all_day [--warmup N] [--rounds N]     (10 and 100 unless given)
#include "app_harness.h"
#include "int_argument.h"
#include "resident_memory.h"
#include "run_events.h"
#include "upcoming_ahead.h"

#include "app/headless_rendering.h"
#include "core/navigation/app_router.h"
#include "core/navigation/routes.h"
#include "core/widgets/network_image_cache.h"
#include "fake_services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr double kGoalRatio = 1.03;
constexpr int kDetailTabs = 4;
constexpr int kLaunchesBranch = 0;
// Long enough for the page's entrance (420 ms) and its picture's flight.
constexpr int kPageSettleMs = 450;
// A look at each tab or section, as a person clicking through them.
constexpr int kGlanceMs = 100;

// Serves the upcoming list moved into the coming days with the recorded detailed launch at its
// head, due in a few hours, and that launch's detail as the same record; returns its id.
QString serveUpcoming(FakeServices &services)
{
    QJsonObject launch = fixtureObject(QStringLiteral("ll2/launch_detailed_falcon9_starlink_6-99.json"));
    launch.insert(u"net", QDateTime::currentDateTimeUtc().addSecs(6 * 3600).toString(Qt::ISODate));
    launch.insert(u"status", QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("Go for Launch")},
                                         {QStringLiteral("abbrev"), QStringLiteral("Go")}});
    QJsonObject listed = launch; // as a list carries it, so the page can tell the detailed one
    listed.insert(u"response_mode", QStringLiteral("normal"));
    QJsonObject page = QJsonDocument::fromJson(upcomingInTheFuture()).object();
    QJsonArray results = page.value(u"results").toArray();
    results.prepend(listed);
    page.insert(u"results", results);
    services.setResponse(QStringLiteral("/2.3.0/launches/upcoming/"), QJsonDocument(page).toJson(QJsonDocument::Compact));
    const QString id = launch.value(u"id").toString();
    services.setResponse(QStringLiteral("/2.3.0/launches/%1/").arg(id), QJsonDocument(launch).toJson(QJsonDocument::Compact));
    return id;
}

int itemCount(const QQuickItem *item)
{
    int count = 1;
    for (const QQuickItem *child : item->childItems())
        count += itemCount(child);
    return count;
}

// Objects whose deletion was asked for go now, as the event loop would take them soon anyway.
void deleteLaterObjects()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One round; false when the page did not open or did not close.
bool round(AppHarness &app, FakeServices &services, const QString &launchId)
{
    AppRouter *router = app.router();
    router->push(AppRouter::launchPath(launchId));
    QQuickItem *page = nullptr;
    const bool opened = runEventsUntil(
        [&] {
            page = app.find(QStringLiteral("launchDetailPage"));
            return page && page->property("detailed").toBool();
        },
        10000);
    if (!opened)
        return false;
    runEventsFor(kPageSettleMs);
    for (int tab = 0; tab < kDetailTabs; ++tab) {
        page->setProperty("tab", tab);
        runEventsFor(kGlanceMs);
    }
    router->pop();
    if (!runEventsUntil([&] { return !app.find(QStringLiteral("launchDetailPage")); }, 5000))
        return false;
    deleteLaterObjects();
    for (int step = 1; step <= Routes::branchCount; ++step) {
        router->selectBranch((kLaunchesBranch + step) % Routes::branchCount);
        runEventsFor(kGlanceMs);
        deleteLaterObjects();
    }
    services.resetCounts(); // the double's own log of requests is no part of the window
    return true;
}

bool rounds(AppHarness &app, FakeServices &services, const QString &launchId, int count)
{
    for (int n = 0; n < count; ++n) {
        if (!round(app, services, launchId)) {
            std::fprintf(stderr, "round %d: the launch page did not open or close\n", n + 1);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    preferHeadlessRendering();
    QGuiApplication application(argc, argv);
    const int warmup = intArgument(application.arguments(), QStringLiteral("--warmup"), 10);
    const int count = intArgument(application.arguments(), QStringLiteral("--rounds"), 100);

    QTemporaryDir dir;
    NetworkImageCache::instance().setDiskCacheDirectory(dir.filePath(QStringLiteral("images")));
    FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
    if (!services.start())
        return 1;
    const QString launchId = serveUpcoming(services);
    AppHarness app(dir.path(), services.baseUrl());
    if (!app.showAt(480, 860))
        return 1;
    runEventsFor(2000); // the first list and its pictures

    if (!rounds(app, services, launchId, warmup))
        return 1;
    const long afterWarmup = residentKilobytes();
    const int itemsAfterWarmup = itemCount(app.window()->contentItem());

    QElapsedTimer took;
    took.start();
    if (!rounds(app, services, launchId, count))
        return 1;
    const double secondsPerRound = took.elapsed() / 1000.0 / count;
    const long afterRounds = residentKilobytes();
    const int itemsAfterRounds = itemCount(app.window()->contentItem());
    if (afterWarmup <= 0 || afterRounds <= 0) {
        std::fprintf(stderr, "resident memory could not be read\n");
        return 1;
    }

    std::printf("resident memory, the same launch's page and every section, %d rounds after %d warm-up rounds\n",
                count, warmup);
    std::printf("  after the warm-up:     %7.1f MB  %d items in the window\n", megabytes(afterWarmup),
                itemsAfterWarmup);
    std::printf("  after the rounds:      %7.1f MB  %d items in the window\n", megabytes(afterRounds),
                itemsAfterRounds);
    std::printf("  growth over %d rounds: %.3fx (goal <= %.2fx), %.3f MB a round\n", count,
                double(afterRounds) / afterWarmup, kGoalRatio, megabytes(afterRounds - afterWarmup) / count);
    std::printf("  a round takes:         %.2f s\n", secondsPerRound);
    return 0;
}
