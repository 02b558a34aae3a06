#pragma once

#include "features/launches/data/launch.h"
#include "features/subscriptions/data/subscriptions_state.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The one text filter of the subscriptions screen and the lists it shows. Matching is local
// and immediate: the query is trimmed and lower-cased (full Unicode, so Cyrillic and Latin
// capitals both fold), and a record matches when any present field contains it.
namespace SubscriptionSearch {

using Fields = QList<std::optional<QString>>;

// Everything matches an empty (or blank) query; absent fields never match.
bool matches(const QString &query, const Fields &fields);

Fields fieldsOf(const SubscribedLaunch &snapshot);
// Name, mission, provider and place (the pad's location, or the pad itself without one).
Fields fieldsOf(const Launch &launch);
// Name, abbreviation, short name and every country's name as the service gives it.
Fields fieldsOf(const Agency &agency);
// Name, location name and country name.
Fields fieldsOf(const Pad &pad);

// The followed launches that match, earliest NET first.
QList<SubscribedLaunch> followedLaunches(const SubscriptionsState &state, const QString &query);

inline constexpr int maxRecommendations = 12;
// Upcoming launches not yet followed that match, in list order, at most twelve.
QList<Launch> recommendations(const QList<Launch> &upcoming, const SubscriptionsState &state, const QString &query);

// The matching records, followed ones first, the busiest first within each group (a missing
// launch count counts as 0).
QList<Agency> agencies(const QList<Agency> &all, const SubscriptionsState &state, const QString &query);
QList<Pad> pads(const QList<Pad> &all, const SubscriptionsState &state, const QString &query);

} // namespace SubscriptionSearch
