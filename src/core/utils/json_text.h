#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

// Compact JSON text of single values, for documents whose member order is fixed
// (QJsonObject would sort the members by name).
namespace JsonText {
QByteArray of(const QJsonValue &value);
QByteArray ofNullable(const std::optional<QString> &text); // null when none
} // namespace JsonText
