#pragma once

#include "core/state/async_provider.h"
#include "core/state/watch_tracker.h"
#include "features/launches/data/launch.h"

#include <QList>

class ProviderFilter;

// The upcoming launches narrowed to the chosen provider. Loading and failure of the
// upcoming list pass through unchanged; with no filter the list is the upcoming one.
class FilteredUpcoming : public WatchTracker
{
    Q_OBJECT
public:
    FilteredUpcoming(AsyncProvider<QList<Launch>> *upcoming, ProviderFilter *filter, QObject *parent = nullptr);

    bool isLoading() const { return m_upcoming->isLoading(); }
    bool hasValue() const { return m_value.has_value(); }
    bool hasError() const { return m_upcoming->hasError(); }
    QString errorMessage() const { return m_upcoming->errorMessage(); }
    const std::optional<QList<Launch>> &value() const { return m_value; }

private:
    void recompute();

    AsyncProvider<QList<Launch>> *m_upcoming;
    ProviderFilter *m_filter;
    std::optional<QList<Launch>> m_value;
};
