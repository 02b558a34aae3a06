#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

// The key of a launch's articles: its id and the text searched when none are linked.
struct LaunchNewsKey
{
    QString id;
    QString query;

    bool operator==(const LaunchNewsKey &) const = default;
    // The provider scope keys family members by text; this one keeps both parts apart.
    operator QString() const
    {
        return QString::fromUtf8(QJsonDocument(QJsonArray{id, query}).toJson(QJsonDocument::Compact));
    }
};
