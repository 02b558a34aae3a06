#pragma once

#include "fixture_json.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The recorded upcoming list with every launch moved into the coming days and set to Go, so
// that each can be followed whenever the test runs.
inline QByteArray upcomingInTheFuture()
{
    QJsonObject page = fixtureObject(QStringLiteral("ll2/upcoming_normal_page1.json"));
    QJsonArray results = page.value(u"results").toArray();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (qsizetype i = 0; i < results.size(); ++i) {
        QJsonObject launch = results[i].toObject();
        launch.insert(u"net", now.addDays(i + 1).toString(Qt::ISODate));
        launch.insert(u"status", QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("Go for Launch")}, {QStringLiteral("abbrev"), QStringLiteral("Go")}});
        results[i] = launch;
    }
    page.insert(u"results", results);
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}
