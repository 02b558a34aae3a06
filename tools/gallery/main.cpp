// lumavere_gallery: renders the QML pages under pages/ to PNG files.
#include "fixture_loader.h"
#include "gallery_options.h"
#include "gallery_renderer.h"
#include "gallery_services.h"
#include "no_reminder_facility.h"
#include "stepped_animation_driver.h"

#include "app/headless_rendering.h"
#include "app/qml_module.h"
#include "app/startup_scope.h"
#include "core/clock/now_provider.h"
#include "core/desktop/desktop.h"
#include "core/network/network_providers.h"
#include "core/network/service_config.h"
#include "core/qml/engine_scope.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_palette_x.h"
#include "core/storage/prefs_store.h"
#include "core/state/provider_scope.h"
#include "core/widgets/network_image_cache.h"
#include "features/notifications/providers/notification_service.h"
#include "fake_services.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QStringList allPages()
{
    QStringList names;
    for (const QString &file : QDir(QStringLiteral(":/gallery/pages")).entryList({QStringLiteral("*.qml")}, QDir::Files))
        names << file.chopped(4);
    return names;
}

} // namespace

int main(int argc, char *argv[])
{
    preferHeadlessRendering();

    QGuiApplication app(argc, argv);
    SteppedAnimationDriver animationClock;
    const GalleryOptions options = GalleryOptions::parse(app.arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    const QStringList pages = options.pages.isEmpty() ? allPages() : options.pages;
    if (options.listOnly) {
        for (const QString &page : pages)
            std::printf("%s\n", qPrintable(page));
        return 0;
    }

    loadAppFonts();
    // Pages never hand an address to the desktop.
    Desktop::setOpener([](const QUrl &) { return false; });

    // Pictures and any service data come from the local double: a page never reaches
    // outside this machine, so it looks the same with or without a network.
    FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
    if (!services.start()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }

    // Cards read the settings and subscriptions stores: a fresh store gives them the defaults.
    QTemporaryDir storeDir;
    QString storeError;
    std::unique_ptr<PrefsStore> store = PrefsStore::open(storeDir.filePath(QStringLiteral("prefs.sqlite3")), &storeError);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(storeError));
        return 1;
    }
    ProviderScope scope;
    // Screens that load data ask the local double, never the real services.
    scope.overrideWith(serviceConfigProvider, new ServiceConfig(services.baseUrl(), services.baseUrl()));
    injectStartupServices(scope, store.release(), new NotificationService(std::make_shared<NoReminderFacility>()));
    NowProvider *now = scope.read(nowProvider);

    QQmlEngine engine;
    useLumavereModule(engine);
    setEngineScope(engine, &scope);
    NetworkImageCache::instance().setDiskCacheDirectory(storeDir.filePath(QStringLiteral("images")));
    FixtureLoader fixtures(QStringLiteral(LUMAVERE_FIXTURES_DIR), services.picturesUrl());
    qmlRegisterSingletonInstance("Gallery", 1, 0, "Fixtures", &fixtures);
    GalleryServices galleryServices(services, QStringLiteral(LUMAVERE_FIXTURES_DIR));
    qmlRegisterSingletonInstance("Gallery", 1, 0, "Services", &galleryServices);

    auto *theme = engine.singletonInstance<AppPaletteX *>(qmlTypeId("Lumavere", 1, 0, "AppPaletteX"));
    theme->setAnimated(false);

    QDir().mkpath(options.outDir);
    GalleryRenderer renderer(engine, *theme, *now, animationClock, options.now);
    int failures = 0;
    for (const QString &page : pages) {
        galleryServices.reset();
        for (const bool dark : {false, true}) {
            for (const QSize size : {QSize(400, 860), QSize(1280, 860)}) {
                const QString png = QStringLiteral("%1/%2-%3-%4x%5.png")
                                        .arg(options.outDir, page, dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                        .arg(size.width())
                                        .arg(size.height());
                const QString error = renderer.render(page, dark, size, png);
                if (error.isEmpty()) {
                    std::printf("%s\n", qPrintable(png));
                } else {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(page), qPrintable(error));
                    ++failures;
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
