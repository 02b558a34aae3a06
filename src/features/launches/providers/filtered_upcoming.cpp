#include "features/launches/providers/filtered_upcoming.h"

#include "features/launches/providers/provider_filter.h"

FilteredUpcoming::FilteredUpcoming(AsyncProvider<QList<Launch>> *upcoming, ProviderFilter *filter, QObject *parent)
    : WatchTracker(parent), m_upcoming(upcoming), m_filter(filter)
{
    connect(m_upcoming, &WatchTracker::changed, this, &FilteredUpcoming::recompute);
    connect(m_filter, &WatchTracker::changed, this, &FilteredUpcoming::recompute);
    watchInputsWhileWatched({m_upcoming, m_filter});
    recompute();
}

void FilteredUpcoming::recompute()
{
    const std::optional<QList<Launch>> &all = m_upcoming->peek();
    const std::optional<QString> &abbrev = m_filter->value();
    if (!all || !abbrev) {
        m_value = all;
    } else {
        QList<Launch> matching;
        for (const Launch &launch : *all) {
            if (launch.provider() && launch.provider()->abbrev() == *abbrev)
                matching.append(launch);
        }
        m_value = matching;
    }
    emit changed();
}
