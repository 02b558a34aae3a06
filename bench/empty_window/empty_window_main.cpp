// The reference the benchmarks measure the application against: a minimal Qt Quick window of
// our own, empty, at a given size. It shows the window, waits for the first frame and a moment
// more, prints the time to the first frame and its resident memory, and exits.
// With --imports it imports those modules first (Lumavere is our own), which measures what
// loading them costs before anything of ours is built.
//   bench_empty_window [--size WxH] [--imports QtQuick.Controls,Lumavere,...]
#include "resident_memory.h"

#include "app/headless_rendering.h"
#include "app/qml_module.h"
#include "app/startup_trace.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    preferHeadlessRendering();
    QGuiApplication app(argc, argv);
    QSize size(400, 860);
    if (const int at = app.arguments().indexOf(QStringLiteral("--size")); at >= 0 && at + 1 < app.arguments().size()) {
        const QStringList parts = app.arguments().at(at + 1).split(u'x');
        if (parts.size() == 2)
            size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    }

    QStringList modules;
    if (const int at = app.arguments().indexOf(QStringLiteral("--imports")); at >= 0 && at + 1 < app.arguments().size())
        modules = app.arguments().at(at + 1).split(u',', Qt::SkipEmptyParts);
    QString imports = QStringLiteral("import QtQuick\n");
    for (const QString &module : std::as_const(modules))
        imports += QStringLiteral("import %1\n").arg(module);

    QQmlApplicationEngine engine;
    if (modules.contains(QLatin1String("Lumavere")))
        useLumavereModule(engine);
    engine.loadData(QStringLiteral("%1Window { width: %2; height: %3; visible: true }")
                        .arg(imports)
                        .arg(size.width())
                        .arg(size.height())
                        .toUtf8());
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    qint64 firstFrameMs = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (firstFrameMs >= 0)
            return;
        firstFrameMs = sinceStart.elapsed();
        StartupTrace::mark("first-frame");
        QTimer::singleShot(500, &app, &QCoreApplication::quit); // whatever settles after it
    });
    QTimer::singleShot(20000, &app, &QCoreApplication::quit); // a frame that never comes
    app.exec();
    if (firstFrameMs < 0)
        return 1;
    std::printf("empty window %dx%d: first frame after %lld ms, resident memory %.1f MB\n", size.width(),
                size.height(), static_cast<long long>(firstFrameMs), residentKilobytes() / 1024.0);
    std::printf("resident_kb=%ld\n", residentKilobytes());
    return 0;
}
