// How the launch pages bear a launch far larger than any real one: a 10,000-character title,
// a 1 MB mission description and 5,000 updates. Opens, in the whole window against the local
// double, the detail page and each of its tabs, then the webcast page's updates, first for the
// recorded launch and then for the oversized one, and prints how long each took to show and
// the resident memory afterwards, the oversized launch as a ratio of the recorded one.
//   bench_oversized_launch [--title-chars N] [--description-kb N] [--updates N]
#include "app_harness.h"
#include "fixture_json.h"
#include "int_argument.h"
#include "resident_memory.h"
#include "run_events.h"

#include "app/headless_rendering.h"
#include "core/navigation/app_router.h"
#include "features/launches/data/launch.h"
#include "fake_services.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

const QString kRecordedId = QStringLiteral("9d12fbac-53de-4517-9191-4697fbc07dd2");
const QString kOversizedId = QStringLiteral("00000000-0000-4000-8000-000000000001");

QString repeatedTo(const QString &piece, int length)
{
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

// The recorded detailed launch, made as large as asked.
QByteArray oversizedLaunch(int titleChars, int descriptionBytes, int updateCount)
{
    QJsonObject launch = fixtureObject(QStringLiteral("ll2/launch_detailed_falcon9_starlink_6-99.json"));
    launch.insert(u"id", kOversizedId);
    launch.insert(u"name", QStringLiteral("Falcon 9 Block 5 | ") + repeatedTo(QStringLiteral("Starlink Group 6-99 "), titleChars));
    QJsonObject mission = launch.value(u"mission").toObject();
    mission.insert(u"description", repeatedTo(QStringLiteral("A long mission description that never ends. "), descriptionBytes));
    launch.insert(u"mission", mission);
    const QJsonArray recorded = launch.value(u"updates").toArray();
    QJsonArray updates;
    for (int n = 0; n < updateCount; ++n) {
        QJsonObject update = recorded.at(n % recorded.size()).toObject();
        update.insert(u"id", 1000000 + n);
        update.insert(u"comment", QStringLiteral("Update %1: ").arg(n) + update.value(u"comment").toString());
        updates.append(update);
    }
    launch.insert(u"updates", updates);
    return QJsonDocument(launch).toJson(QJsonDocument::Compact);
}

// Milliseconds from `open` until `shown` holds and a frame has been drawn after it (at most 30 s).
qint64 timeToShow(QQuickWindow *window, const std::function<void()> &open, const std::function<bool()> &shown)
{
    QElapsedTimer timer;
    timer.start();
    open();
    while (!shown() && timer.elapsed() < 30000)
        runEventsFor(5);
    bool drawn = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { drawn = true; });
    window->update();
    while (!drawn && timer.elapsed() < 30000)
        runEventsFor(1);
    QObject::disconnect(connection);
    return timer.elapsed();
}

struct Walk
{
    QList<qint64> ms; // detail page, its four tabs, the webcast page's updates
    long residentKb = 0;
};

Walk walkLaunch(AppHarness &app, const QString &id)
{
    Walk walk;
    QQuickWindow *window = app.window();
    QQuickItem *page = nullptr;
    walk.ms << timeToShow(window, [&] { app.router()->push(AppRouter::launchPath(id)); }, [&] {
        page = app.find(QStringLiteral("launchDetailPage"));
        return page && page->property("detailed").toBool();
    });
    for (int tab = 0; tab < 4; ++tab)
        walk.ms << timeToShow(window, [&] { page->setProperty("tab", tab); }, [] { return true; });
    app.router()->pop();
    runEventsFor(600);
    QQuickItem *webcast = nullptr;
    walk.ms << timeToShow(window, [&] { app.router()->push(AppRouter::webcastPath(id)); }, [&] {
        QQuickItem *scroller = app.find(QStringLiteral("webcastScroller"));
        webcast = scroller ? scroller->parentItem() : nullptr;
        return webcast && webcast->property("launch").value<Launch>().detailed();
    });
    webcast->setProperty("tab", 0);
    runEventsFor(800);
    walk.residentKb = residentKilobytes();
    app.router()->pop();
    runEventsFor(600);
    return walk;
}

} // namespace

int main(int argc, char *argv[])
{
    preferHeadlessRendering(); // bench/run.sh runs it without a display too
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int titleChars = intArgument(arguments, QStringLiteral("--title-chars"), 10000);
    const int descriptionBytes = intArgument(arguments, QStringLiteral("--description-kb"), 1024) * 1024;
    const int updateCount = intArgument(arguments, QStringLiteral("--updates"), 5000);

    FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
    if (!services.start())
        return 1;
    services.setResponse(QStringLiteral("/2.3.0/launches/%1/").arg(kOversizedId),
                         oversizedLaunch(titleChars, descriptionBytes, updateCount));
    QTemporaryDir store;
    AppHarness app(store.path(), services.baseUrl());
    app.window()->resize(400, 860);
    app.window()->show();
    runEventsFor(1500);

    const Walk recorded = walkLaunch(app, kRecordedId);
    const Walk oversized = walkLaunch(app, kOversizedId);
    if (recorded.ms.contains(-1) || oversized.residentKb < 0)
        return 1;

    std::printf("oversized launch: %d-character title, %d kB description, %d updates\n", titleChars,
                descriptionBytes / 1024, updateCount);
    const char *steps[] = {"detail page", "first tab", "second tab", "third tab", "fourth tab", "webcast updates"};
    std::printf("%-18s %10s %10s\n", "shown in (ms)", "recorded", "oversized");
    for (int i = 0; i < recorded.ms.size(); ++i)
        std::printf("%-18s %10lld %10lld\n", steps[i], static_cast<long long>(recorded.ms.at(i)),
                    static_cast<long long>(oversized.ms.at(i)));
    std::printf("resident memory after the walk: %ld kB, then %ld kB (%.2fx)\n", recorded.residentKb,
                oversized.residentKb, double(oversized.residentKb) / double(recorded.residentKb));
    return 0;
}
