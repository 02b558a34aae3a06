#include "gallery_options.h"

#include <QCommandLineParser>

GalleryOptions GalleryOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the gallery pages to PNG files."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("dir"),
                                 QStringLiteral(LUMAVERE_GALLERY_DEFAULT_OUT));
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("Render only this page (repeatable)."),
                                  QStringLiteral("name"));
    const QCommandLineOption now(QStringLiteral("now"), QStringLiteral("Fixed clock, ISO 8601 in UTC."),
                                 QStringLiteral("instant"), QStringLiteral("2026-01-10T12:00:00Z"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("List the pages and exit."));
    parser.addOptions({out, page, now, list});
    parser.process(arguments);

    GalleryOptions options;
    options.outDir = parser.value(out);
    options.pages = parser.values(page);
    options.now = QDateTime::fromString(parser.value(now), Qt::ISODate).toUTC();
    options.listOnly = parser.isSet(list);
    if (!options.now.isValid())
        options.error = QStringLiteral("--now is not an ISO 8601 instant");
    return options;
}
