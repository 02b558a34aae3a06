// Resident memory of the whole window after opening many launch details, each with a picture
// of its own, and scrolling a long list of pads, against an empty Qt Quick window of the same
// size (bench_empty_window, started beside it) in the same run.
//   bench_memory [--details N] [--pads N]     (100 and 300 unless given)
#include "app_harness.h"
#include "int_argument.h"
#include "local_pictures.h"
#include "resident_memory.h"
#include "run_events.h"

#include "app/headless_rendering.h"
#include "core/widgets/network_image_cache.h"
#include "fake_services.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

const QString kFixtures = QStringLiteral(LUMAVERE_FIXTURES_DIR);

QJsonArray fixtureResults(const QString &path, const QString &picturesUrl)
{
    QFile file(kFixtures + u'/' + path);
    file.open(QIODevice::ReadOnly);
    const QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    return withLocalPictures(document.value(QLatin1String("results")), picturesUrl).toArray();
}

// The same local picture under an address of its own: a picture the caches have not seen.
QJsonValue distinctPicture(const QJsonValue &address, int n)
{
    return address.isString() ? QJsonValue(address.toString() + QStringLiteral("-%1").arg(n)) : address;
}

QByteArray page(const QJsonArray &results)
{
    return QJsonDocument(QJsonObject{{"count", results.size()}, {"next", QJsonValue()}, {"previous", QJsonValue()},
                                     {"results", results}})
        .toJson(QJsonDocument::Compact);
}

// `count` launches made from the recorded upcoming ones, each with its own id and picture,
// every one answered by the double as its detailed record. Returns id and picture address.
QList<std::pair<QString, QString>> serveLaunches(FakeServices &services, int count)
{
    const QJsonArray recorded = fixtureResults(QStringLiteral("ll2/upcoming_normal_page1.json"), services.picturesUrl());
    QList<std::pair<QString, QString>> launches;
    for (int n = 0; n < count; ++n) {
        QJsonObject launch = recorded.at(n % recorded.size()).toObject();
        const QString id = QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
        launch.insert(QLatin1String("id"), id);
        QJsonObject image = launch.value(QLatin1String("image")).toObject();
        image.insert(QLatin1String("image_url"), distinctPicture(image.value(QLatin1String("image_url")), n));
        image.insert(QLatin1String("thumbnail_url"), distinctPicture(image.value(QLatin1String("thumbnail_url")), n));
        launch.insert(QLatin1String("image"), image);
        services.setResponse(QStringLiteral("/2.3.0/launches/%1/").arg(id),
                             QJsonDocument(launch).toJson(QJsonDocument::Compact));
        launches.append({id, image.value(QLatin1String("image_url")).toString()});
    }
    return launches;
}

// `count` active pads made from the recorded ones, each with its own id, name and picture.
void servePads(FakeServices &services, int count)
{
    const QJsonArray recorded = fixtureResults(QStringLiteral("handmade/ll2_pads_active.json"), services.picturesUrl());
    QJsonArray pads;
    for (int n = 0; n < count; ++n) {
        QJsonObject pad = recorded.at(n % recorded.size()).toObject();
        pad.insert(QLatin1String("id"), 100000 + n);
        pad.insert(QLatin1String("name"), QStringLiteral("%1 №%2").arg(pad.value(QLatin1String("name")).toString()).arg(n));
        pad.insert(QLatin1String("image"), distinctPicture(pad.value(QLatin1String("image")), n));
        pad.insert(QLatin1String("map_image"), distinctPicture(pad.value(QLatin1String("map_image")), n));
        pad.insert(QLatin1String("total_launch_count"), count - n);
        pads.append(pad);
    }
    services.setResponse(QStringLiteral("/2.3.0/pads/"), page(pads));
}

// Runs events until `address` has arrived in the picture cache (or failed), at most 10 s.
void awaitPicture(const QString &address)
{
    QEventLoop loop;
    NetworkImageCache &cache = NetworkImageCache::instance();
    const auto done = [&](const QString &arrived) {
        if (arrived == address)
            loop.quit();
    };
    const auto ready = QObject::connect(&cache, &NetworkImageCache::ready, &loop, done);
    const auto failed = QObject::connect(&cache, &NetworkImageCache::failed, &loop, done);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (cache.cached(address).image.isNull())
        loop.exec();
    QObject::disconnect(ready);
    QObject::disconnect(failed);
}

// Shows the pads list beside the window, on its engine and providers (the harnessed window
// does not switch to the Subscriptions section), and scrolls it from top to bottom,
// half a screen at a time, as a wheel does. Returns the resident memory at the bottom of the
// list, in kilobytes, or -1 when the list did not show.
long scrollPads(QQuickWindow *window)
{
    QQuickView view(qmlEngine(window), nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/PadsList.qml")));
    view.resize(window->size());
    view.show();
    QQuickItem *list = nullptr;
    const bool shown = runEventsUntil([&] {
        list = view.rootObject() ? view.rootObject()->findChild<QQuickItem *>(QStringLiteral("list")) : nullptr;
        return list && list->property("count").toInt() > 0;
    }, 10000);
    if (!shown)
        return -1;
    const auto bottom = [list] {
        return list->property("originY").toReal() + list->property("contentHeight").toReal() - list->height();
    };
    for (qreal y = list->property("contentY").toReal(); y < bottom(); y += list->height() / 2) {
        list->setProperty("contentY", y);
        runEventsFor(30);
    }
    runEventsFor(1000); // the last rows' pictures arrive
    return residentKilobytes();
}

// Starts bench_empty_window at `size` and reads its resident memory, in kilobytes.
long emptyWindowKilobytes(const QSize &size)
{
    QProcess empty;
    empty.start(QStringLiteral(LUMAVERE_EMPTY_WINDOW),
                {QStringLiteral("--size"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
    if (!empty.waitForFinished(60000) || empty.exitCode() != 0)
        return -1;
    const QString output = QString::fromUtf8(empty.readAllStandardOutput());
    std::printf("  %s\n", qPrintable(output.section(u'\n', 0, 0)));
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("resident_kb=(\\d+)")).match(output);
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    preferHeadlessRendering();
    QGuiApplication application(argc, argv);
    const int detailCount = intArgument(application.arguments(), QStringLiteral("--details"), 100);
    const int padCount = intArgument(application.arguments(), QStringLiteral("--pads"), 300);

    QTemporaryDir dir;
    NetworkImageCache::instance().setDiskCacheDirectory(dir.filePath(QStringLiteral("images")));
    FakeServices services(kFixtures);
    if (!services.start())
        return 1;
    const QList<std::pair<QString, QString>> launches = serveLaunches(services, detailCount);
    servePads(services, padCount);

    AppHarness app(dir.path(), services.baseUrl());
    runEventsFor(2000); // the first list and its pictures
    const long atFirstList = residentKilobytes();

    // Each launch's detail page in turn, on the window's engine and providers, the last one
    // closing as the next opens (the harnessed window does not show pages pushed above it).
    {
        QQuickView detail(qmlEngine(app.window()), nullptr);
        detail.setResizeMode(QQuickView::SizeRootObjectToView);
        detail.resize(app.window()->size());
        detail.show();
        for (const auto &[id, picture] : launches) {
            detail.setInitialProperties({{QStringLiteral("launchId"), id}});
            detail.setSource(QUrl(QStringLiteral("qrc:/bench/LaunchPage.qml")));
            awaitPicture(picture);
            runEventsFor(300); // the page settles
        }
    }
    const long afterDetails = residentKilobytes();

    const long afterPads = scrollPads(app.window());
    if (afterPads < 0) {
        std::fprintf(stderr, "the pads list did not show\n");
        return 1;
    }

    const long empty = emptyWindowKilobytes(app.window()->size());
    if (empty <= 0 || atFirstList <= 0) {
        std::fprintf(stderr, "resident memory could not be read\n");
        return 1;
    }
    std::printf("resident memory, %d launch details with their own pictures, %d pads scrolled\n", detailCount,
                padCount);
    std::printf("  at the first list:     %7.1f MB  %.2fx the empty window\n", megabytes(atFirstList),
                double(atFirstList) / empty);
    std::printf("  after the details:     %7.1f MB  %.2fx\n", megabytes(afterDetails), double(afterDetails) / empty);
    std::printf("  after the pads:        %7.1f MB  %.2fx\n", megabytes(afterPads), double(afterPads) / empty);
    std::printf("  empty window:          %7.1f MB\n", megabytes(empty));
    std::printf("  pictures downloaded:   %d\n", NetworkImageCache::instance().downloadsStarted());
    return 0;
}
