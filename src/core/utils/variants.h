#pragma once

#include <QList>
#include <QVariant>
#include <QVariantList>

#include <optional>

// Conversions for the read-only properties that records show to QML: an absent value becomes an
// empty QVariant (undefined in QML), a list of records a QVariantList usable as a view model.

template <typename T> QVariant variantOf(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

template <typename T> QVariantList variantListOf(const QList<T> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (const T &value : values)
        list.append(QVariant::fromValue(value));
    return list;
}
