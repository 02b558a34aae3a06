#pragma once

#include <QVariant>

#include <optional>

// The record a QML property holds, or nothing when it holds another value (undefined, null).
template <typename Record>
std::optional<Record> recordFrom(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<Record>())
        return std::nullopt;
    return value.value<Record>();
}
