#include "features/launches/providers/provider_chips.h"

#include "features/launches/providers/list_data.h"

#include <algorithm>

namespace {
constexpr int maxChips = 6;
}

QList<Agency> providerChips(const QList<Launch> &upcoming)
{
    struct Group
    {
        QString abbrev;
        Agency agency;
        int count;
    };
    QList<Group> groups;
    for (const Launch &launch : upcoming) {
        const std::optional<Agency> provider = launch.provider();
        if (!provider)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group &g) { return g.abbrev == provider->abbrev(); });
        if (group == groups.end()) {
            groups.append({provider->abbrev(), *provider, 1});
        } else {
            group->agency = *provider;
            ++group->count;
        }
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return a.count > b.count; });
    QList<Agency> chips;
    for (const Group &group : groups.first(std::min<qsizetype>(groups.size(), maxChips)))
        chips.append(group.agency);
    return chips;
}

ProviderChips::ProviderChips(AsyncProvider<QList<Launch>> *upcoming, QObject *parent)
    : WatchTracker(parent), m_upcoming(upcoming)
{
    connect(m_upcoming, &WatchTracker::changed, this, &ProviderChips::recompute);
    watchInputsWhileWatched({m_upcoming});
    recompute();
}

void ProviderChips::recompute()
{
    m_value = providerChips(listDataOrEmpty(*m_upcoming));
    emit changed();
}
