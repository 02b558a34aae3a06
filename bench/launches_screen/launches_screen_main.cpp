// CPU cost of the real Launches section left open: the whole window in this process against
// the local service double, 30 upcoming launches all shown, with the live clock ticking and
// with the clock standing still, in one run.
//   bench_launches_screen [--seconds N]      (default 20 s each)
#include "app_harness.h"
#include "cpu_time.h"
#include "fake_services.h"
#include "fixture_json.h"
#include "int_argument.h"
#include "run_events.h"

#include "app/headless_rendering.h"
#include "core/clock/now_provider.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int launchCount = 30;

// The recorded page repeated to 30 launches, each with an id of its own.
QByteArray upcomingPage()
{
    const QJsonObject recorded = fixtureObject(QStringLiteral("ll2/upcoming_normal_page1.json"));
    const QJsonArray results = recorded.value(QLatin1String("results")).toArray();
    QJsonArray launches;
    for (int i = 0; i < launchCount; ++i) {
        QJsonObject launch = results.at(i % results.size()).toObject();
        launch.insert(QStringLiteral("id"), launch.value(QLatin1String("id")).toString() + QString::number(i));
        launches.append(launch);
    }
    QJsonObject page = recorded;
    page.insert(QStringLiteral("count"), launchCount);
    page.insert(QStringLiteral("results"), launches);
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

// CPU seconds per wall second with the section open and every launch shown.
double measure(FakeServices &services, bool clockTicking, int seconds)
{
    QTemporaryDir store;
    AppHarness app(store.path(), services.baseUrl(), std::make_shared<FakeReminderFacility>(),
                   [clockTicking](ProviderScope &scope) {
                       if (!clockTicking)
                           scope.read(nowProvider)->setFixed(QDateTime::currentDateTimeUtc());
                   });
    app.window()->show();
    if (!QTest::qWaitFor([&] { return app.find(QStringLiteral("heroCard")) != nullptr; }, 20000))
        qFatal("the Launches section showed no launch");
    // As «Показать ещё» does it; the button may sit below the window's fold.
    QQuickItem *view = app.find(QStringLiteral("showMoreButton"));
    while (view && !view->property("showAll").isValid())
        view = view->parentItem();
    if (!view)
        qFatal("the Launches section has no «Показать ещё»");
    view->setProperty("showAll", true);
    runEventsFor(2500); // entrances and pictures settle

    // A plain event loop, as the application's own: QTest's waiting wakes every 10 ms.
    QElapsedTimer wall;
    const double cpuStart = processCpuSeconds();
    wall.start();
    runEventsFor(seconds * 1000);
    return (processCpuSeconds() - cpuStart) / (double(wall.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char *argv[])
{
    preferHeadlessRendering();
    QGuiApplication app(argc, argv);
    const int seconds = intArgument(app.arguments(), QStringLiteral("--seconds"), 20);

    FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
    if (!services.start())
        return 1;
    services.setResponse(QStringLiteral("/2.3.0/launches/upcoming/"), upcomingPage());

    const double still = measure(services, false, seconds);
    const double ticking = measure(services, true, seconds);
    std::printf("Launches section, %d launches shown, %d s each, CPU seconds per wall second\n", launchCount, seconds);
    std::printf("  clock standing still: %.4f (%.2f %% of a core)\n", still, still * 100);
    std::printf("  live clock:           %.4f (%.2f %% of a core)\n", ticking, ticking * 100);
    std::printf("  ratio:                %.2f\n", still > 0 ? ticking / still : 0.0);
    return 0;
}
