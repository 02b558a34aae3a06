#pragma once

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// The JSON object of a file under tests/fixtures, e.g. "ll2/upcoming_normal_page1.json".
inline QJsonObject fixtureObject(const QString &path)
{
    QFile file(QStringLiteral(LUMAVERE_FIXTURES_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The recorded upcoming list with every launch Go and moved into the coming days (the first
// tomorrow), so that each can be followed whenever a test runs.
inline QByteArray upcomingInTheFuture()
{
    QJsonObject page = fixtureObject(QStringLiteral("ll2/upcoming_normal_page1.json"));
    QJsonArray results = page.value(u"results").toArray();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (qsizetype i = 0; i < results.size(); ++i) {
        QJsonObject launch = results[i].toObject();
        launch.insert(u"net", now.addDays(i + 1).toString(Qt::ISODate));
        launch.insert(u"status", QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("Go for Launch")},
                                             {QStringLiteral("abbrev"), QStringLiteral("Go")}});
        results[i] = launch;
    }
    page.insert(u"results", results);
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}
