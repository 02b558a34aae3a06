#include "features/subscriptions/providers/subscription_search.h"

#include <algorithm>

namespace SubscriptionSearch {
namespace {

std::optional<QString> present(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

bool containsFolded(const QString &field, const QString &foldedQuery)
{
    return field.toLower().contains(foldedQuery);
}

// Filters once, then orders by (followed, busiest); the lower-cased query is computed once for
// the whole list rather than per record.
template <class Record>
QList<Record> followedFirst(const QList<Record> &all, const QString &query,
                            const std::function<bool(qint64)> &isFollowed)
{
    const QString folded = query.trimmed().toLower();
    struct Ranked {
        bool followed;
        qint64 count;
        const Record *record;
    };
    QList<Ranked> ranked;
    ranked.reserve(all.size());
    for (const Record &record : all) {
        if (!folded.isEmpty()) {
            const Fields fields = fieldsOf(record);
            const bool hit = std::any_of(fields.begin(), fields.end(), [&](const std::optional<QString> &field) {
                return field && containsFolded(*field, folded);
            });
            if (!hit)
                continue;
        }
        ranked.append({isFollowed(record.id()), record.totalLaunchCount().value_or(0), &record});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        if (a.followed != b.followed)
            return a.followed;
        return a.count > b.count;
    });
    QList<Record> result;
    result.reserve(ranked.size());
    for (const Ranked &entry : ranked)
        result.append(*entry.record);
    return result;
}

} // namespace

bool matches(const QString &query, const Fields &fields)
{
    const QString folded = query.trimmed().toLower();
    if (folded.isEmpty())
        return true;
    return std::any_of(fields.begin(), fields.end(), [&](const std::optional<QString> &field) {
        return field && containsFolded(*field, folded);
    });
}

Fields fieldsOf(const SubscribedLaunch &snapshot)
{
    return {snapshot.title, snapshot.place};
}

Fields fieldsOf(const Launch &launch)
{
    std::optional<QString> place;
    if (const std::optional<Pad> pad = launch.pad())
        place = pad->location() ? pad->location()->name() : pad->name();
    return {launch.name(), launch.mission() ? std::optional<QString>(launch.mission()->name()) : std::nullopt,
            launch.provider() ? std::optional<QString>(launch.provider()->name()) : std::nullopt, place};
}

Fields fieldsOf(const Agency &agency)
{
    Fields fields{present(agency.name()), present(agency.abbrev()), present(agency.shortName())};
    for (const Country &country : agency.countries())
        fields.append(present(country.name()));
    return fields;
}

Fields fieldsOf(const Pad &pad)
{
    std::optional<QString> location;
    if (pad.location())
        location = pad.location()->name();
    std::optional<QString> country;
    if (pad.country())
        country = pad.country()->name();
    return {present(pad.name()), location, country};
}

QList<SubscribedLaunch> followedLaunches(const SubscriptionsState &state, const QString &query)
{
    QList<SubscribedLaunch> result;
    for (const SubscribedLaunch &snapshot : state.sortedLaunches()) {
        if (matches(query, fieldsOf(snapshot)))
            result.append(snapshot);
    }
    return result;
}

QList<Launch> recommendations(const QList<Launch> &upcoming, const SubscriptionsState &state, const QString &query)
{
    QList<Launch> result;
    for (const Launch &launch : upcoming) {
        if (result.size() == maxRecommendations)
            break;
        if (!state.hasLaunch(launch.id()) && matches(query, fieldsOf(launch)))
            result.append(launch);
    }
    return result;
}

QList<Agency> agencies(const QList<Agency> &all, const SubscriptionsState &state, const QString &query)
{
    return followedFirst<Agency>(all, query, [&state](qint64 id) { return state.hasAgency(id); });
}

QList<Pad> pads(const QList<Pad> &all, const SubscriptionsState &state, const QString &query)
{
    return followedFirst<Pad>(all, query, [&state](qint64 id) { return state.hasPad(id); });
}

} // namespace SubscriptionSearch
