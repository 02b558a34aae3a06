#include "app/command_line.h"

#include "build_settings.h"

#include <QCommandLineParser>
#include <QUrl>

namespace {
// A service address must be a plain web address; anything else would send requests (and the
// cache keys built from them) somewhere no one meant.
bool isServiceBase(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty();
}

CommandLine ending(int code, QString message, bool isError)
{
    CommandLine result;
    result.exitCode = code;
    result.message = std::move(message);
    result.messageIsError = isError;
    return result;
}
} // namespace

bool mayAskForConsoleRun(const QStringList &arguments)
{
    // A value that looks like one of these options can only belong to a service address option,
    // which then refuses it, so a false alarm still ends in the right message.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--next") || argument == QLatin1String("--refresh-followed")
            || argument == QLatin1String("--export-ics")
            || argument.startsWith(QLatin1String("--export-ics=")))
            return true;
        // Help and version need no window either; without the window's platform set-up they
        // print their text and nothing else (no warning about the session's runtime folder).
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help") || argument == QLatin1String("-v")
            || argument == QLatin1String("--version"))
            return true;
    }
    return false;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lumavere: запуски ракет, обратный отсчёт, новости и напоминания."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Показать эту справку."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Показать версию."));
    const QCommandLineOption launchApi(QStringLiteral("launch-api"),
                                       QStringLiteral("Адрес сервиса запусков вместо встроенного (http или https)."),
                                       QStringLiteral("URL"));
    const QCommandLineOption newsApi(QStringLiteral("news-api"),
                                     QStringLiteral("Адрес сервиса новостей вместо встроенного (http или https)."),
                                     QStringLiteral("URL"));
    const QCommandLineOption next(QStringLiteral("next"),
                                  QStringLiteral("Показать ближайший запуск одной строкой, без окна, и выйти."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Вместе с --next: несколько ближайших запусков в виде JSON."));
    const QCommandLineOption exportIcs(QStringLiteral("export-ics"),
                                       QStringLiteral("Записать отслеживаемые запуски в файл календаря (iCalendar) и выйти."),
                                       QStringLiteral("ФАЙЛ"));
    const QCommandLineOption refreshFollowed(
        QStringLiteral("refresh-followed"),
        QStringLiteral("Проверить отслеживаемые запуски у сервиса запусков (перенесённый старт переносит напоминание) и выйти."));
    parser.addOptions({help, version, launchApi, newsApi, next, json, exportIcs, refreshFollowed});

    if (!parser.parse(arguments))
        return ending(2, QStringLiteral("Lumavere: %1\nСправка: lumavere --help").arg(parser.errorText()), true);
    if (parser.isSet(help))
        return ending(0, parser.helpText(), false);
    if (parser.isSet(version))
        return ending(0, QStringLiteral("Lumavere %1").arg(QString::fromLatin1(BuildSettings::version)), false);
    if (!parser.positionalArguments().isEmpty())
        return ending(2, QStringLiteral("Lumavere: лишний аргумент «%1»\nСправка: lumavere --help")
                             .arg(parser.positionalArguments().first()),
                      true);

    CommandLine result;
    for (const auto &[option, target] : {std::pair{&launchApi, &result.launchApiBase}, std::pair{&newsApi, &result.newsApiBase}}) {
        if (!parser.isSet(*option))
            continue;
        const QString value = parser.value(*option);
        if (!isServiceBase(value))
            return ending(2, QStringLiteral("Lumavere: --%1 ждёт адрес http или https, а не «%2»")
                                 .arg(option->names().first(), value),
                          true);
        *target = value.endsWith(QLatin1Char('/')) ? value.chopped(1) : value;
    }

    result.next = parser.isSet(next);
    result.json = parser.isSet(json);
    if (result.json && !result.next)
        return ending(2, QStringLiteral("Lumavere: --json работает только вместе с --next"), true);
    if (parser.isSet(exportIcs)) {
        if (result.next)
            return ending(2, QStringLiteral("Lumavere: --next и --export-ics нельзя указать вместе"), true);
        if (parser.value(exportIcs).isEmpty())
            return ending(2, QStringLiteral("Lumavere: --export-ics ждёт имя файла"), true);
        result.exportIcsPath = parser.value(exportIcs);
    }
    result.refreshFollowed = parser.isSet(refreshFollowed);
    if (result.refreshFollowed && (result.next || result.exportIcsPath))
        return ending(2, QStringLiteral("Lumavere: --refresh-followed указывается без --next и --export-ics"), true);
    return result;
}
