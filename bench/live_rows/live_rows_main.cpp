// Measures the CPU cost of live countdowns: 30 launch rows shown for a while
// with countdowns, and the same window without them, in one run.
#include "cpu_time.h"
#include "int_argument.h"
#include "run_events.h"
#include "fake_services.h"
#include "fixture_loader.h"
#include "no_reminder_facility.h"

#include "app/headless_rendering.h"
#include "app/qml_module.h"
#include "app/startup_scope.h"
#include "core/qml/engine_scope.h"
#include "core/storage/prefs_store.h"
#include "features/notifications/providers/notification_service.h"
#include "core/theme/app_fonts.h"
#include "core/state/provider_scope.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// CPU seconds used per second of wall time while the window stays up.
double measure(QQmlEngine &engine, const QVariantList &launches, bool countdowns, int seconds)
{
    QQuickView view(&engine, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("launches"), launches}, {QStringLiteral("countdowns"), countdowns}});
    view.setSource(QUrl(QStringLiteral("qrc:/bench/LiveRows.qml")));
    view.resize(400, 860);
    view.show();
    runEventsFor(1500); // first frames, image failures and entry animations settle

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
    loadAppFonts();

    // The rows read the settings and subscriptions stores: a fresh store gives the defaults.
    QTemporaryDir storeDir;
    QString storeError;
    std::unique_ptr<PrefsStore> store = PrefsStore::open(storeDir.filePath(QStringLiteral("prefs.sqlite3")), &storeError);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(storeError));
        return 1;
    }
    ProviderScope scope; // the real clock, ticking once a second while watched
    injectStartupServices(scope, store.release(), new NotificationService(std::make_shared<NoReminderFacility>()));
    QQmlEngine engine;
    useLumavereModule(engine);
    setEngineScope(engine, &scope);
    // The rows' pictures come from the local double, never from outside this machine.
    FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
    if (!services.start())
        return 1;
    const QVariantList launches = FixtureLoader(QStringLiteral(LUMAVERE_FIXTURES_DIR), services.picturesUrl())
                                      .launches(QStringLiteral("ll2/upcoming_normal_page1.json"));

    const double without = measure(engine, launches, false, seconds);
    const double with = measure(engine, launches, true, seconds);
    std::printf("30 launch rows, %d s each, CPU seconds per wall second\n", seconds);
    std::printf("  without countdowns: %.4f (%.2f %% of a core)\n", without, without * 100);
    std::printf("  with countdowns:    %.4f (%.2f %% of a core)\n", with, with * 100);
    std::printf("  difference:         %.4f (%.1f ms of CPU per second)\n", with - without, (with - without) * 1000);
    std::printf("share of a core with 30 live countdowns, as a ratio to the goal of 0.5 %%: %.2fx (goal 1.00x)\n",
                with / 0.005);
    return 0;
}
