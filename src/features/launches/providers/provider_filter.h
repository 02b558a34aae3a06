#pragma once

#include "core/state/watch_tracker.h"

#include <QString>
#include <QVariant>

#include <optional>

// The launch provider the launches list is narrowed to: an agency abbreviation, or none.
// It starts as none at every start and is never stored.
class ProviderFilter : public WatchTracker
{
    Q_OBJECT
    // The abbreviation, or null for no filter.
    Q_PROPERTY(QVariant value READ variantValue WRITE setVariantValue NOTIFY changed)
public:
    using WatchTracker::WatchTracker;

    const std::optional<QString> &value() const { return m_value; }
    void setValue(const std::optional<QString> &abbrev);

    QVariant variantValue() const { return m_value ? QVariant(*m_value) : QVariant(); }
    void setVariantValue(const QVariant &abbrev);

private:
    std::optional<QString> m_value;
};
