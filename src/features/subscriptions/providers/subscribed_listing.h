#pragma once

#include "core/state/watch_tracker.h"

// A list shown against what the user follows: changes whenever the list or the subscriptions
// change (a toggle re-sorts at once), and keeps both watched while it is watched itself.
class SubscribedListing : public WatchTracker
{
    Q_OBJECT
public:
    SubscribedListing(WatchTracker *list, WatchTracker *subscriptions, QObject *parent = nullptr);
};
