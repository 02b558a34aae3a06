#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// Typed, forgiving reads of one member of a decoded JSON object. None of them fails: a missing
// key, a null or a value of the wrong type gives the documented default or none, so a record
// with odd members still loads with empty values in the odd places.
class JsonReader
{
public:
    JsonReader() = delete;

    // The member if it is an object.
    static std::optional<QJsonObject> obj(const QJsonObject &json, QStringView key);
    // The objects of a list member, in order; everything else in it is left out.
    static QList<QJsonObject> objList(const QJsonObject &json, QStringView key);
    // A text as is (cut with "…" past 20,000 characters); fallback for null or missing; the
    // textual form of any other value.
    static QString str(const QJsonObject &json, QStringView key, const QString &fallback = QString());
    // A non-empty text (cut as `str` cuts it); none otherwise.
    static std::optional<QString> strOrNull(const QJsonObject &json, QStringView key);
    // An integer; a real truncated toward zero; a text of a whole number (decimal or 0x…); else 0.
    static qint64 intOf(const QJsonObject &json, QStringView key);
    // An integer; a real truncated toward zero; none otherwise (texts are not parsed).
    static std::optional<qint64> intOrNull(const QJsonObject &json, QStringView key);
    // A number, or a text of a real number; none otherwise.
    static std::optional<double> doubleOrNull(const QJsonObject &json, QStringView key);
    // A boolean; false for anything else.
    static bool boolOf(const QJsonObject &json, QStringView key);
    // A non-empty ISO-8601 date-time text as a UTC instant; none otherwise.
    static std::optional<QDateTime> dateOrNull(const QJsonObject &json, QStringView key);
};
