#include "features/launches/presentation/launch_list_models.h"

#include "features/launches/providers/launch_providers.h"

namespace {
QString launchKey(const Launch &launch)
{
    return launch.id();
}
} // namespace

ListFeed UpcomingLaunchesModel::feedIn(ProviderScope &scope)
{
    FilteredUpcoming *filtered = scope.read(filteredUpcomingProvider);
    return {scope.read(upcomingLaunchesProvider), filtered, [filtered] {
                return filtered->value() ? listRowsOf(*filtered->value(), launchKey) : QList<ListRow>();
            }};
}

ListFeed PreviousLaunchesModel::feedIn(ProviderScope &scope)
{
    return listFeedOf(scope.read(previousLaunchesProvider), launchKey);
}

ListFeed LaunchSearchModel::feedIn(ProviderScope &scope)
{
    return listFeedOf(scope.read(searchLaunchesProvider, query()), launchKey);
}

QVariant ProviderChipsModel::selected() const
{
    return m_filter ? m_filter->variantValue() : QVariant();
}

void ProviderChipsModel::setSelected(const QVariant &abbrev)
{
    if (m_filter)
        m_filter->setVariantValue(abbrev);
}

ListFeed ProviderChipsModel::feedIn(ProviderScope &scope)
{
    if (!m_filter) {
        m_filter = scope.read(providerFilterProvider);
        connect(m_filter, &WatchTracker::changed, this, &ProviderChipsModel::selectedChanged);
        emit selectedChanged();
    }
    ProviderChips *chips = scope.read(providerChipsProvider);
    return {scope.read(upcomingLaunchesProvider), chips, [chips] {
                return listRowsOf(chips->value(), [](const Agency &agency) { return agency.abbrev(); });
            }};
}
