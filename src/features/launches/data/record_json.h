#pragma once

#include "core/utils/json_reader.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// How the launch records read their nested records and the members the JSON reader has no
// word for.
namespace RecordJson {

// The records of the array member `key`; objects only, others skipped.
template <typename Record> QList<Record> recordsOf(const QJsonObject &json, QStringView key)
{
    QList<Record> records;
    const QList<QJsonObject> objects = JsonReader::objList(json, key);
    records.reserve(objects.size());
    for (const QJsonObject &object : objects)
        records.append(Record::fromJson(object));
    return records;
}

// The record of the object member `key`; none when it is missing or not an object.
template <typename Record> std::optional<Record> recordOf(const QJsonObject &json, QStringView key)
{
    const auto object = JsonReader::obj(json, key);
    if (!object)
        return std::nullopt;
    return Record::fromJson(*object);
}

// The text member `key` of the object member `outer`; none when either is missing.
inline std::optional<QString> nestedStrOrNull(const QJsonObject &json, QStringView outer, QStringView key)
{
    const auto object = JsonReader::obj(json, outer);
    return object ? JsonReader::strOrNull(*object, key) : std::nullopt;
}

// A JSON boolean, none for anything else.
inline std::optional<bool> boolOrNull(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

} // namespace RecordJson
