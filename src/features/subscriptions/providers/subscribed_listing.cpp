#include "features/subscriptions/providers/subscribed_listing.h"

SubscribedListing::SubscribedListing(WatchTracker *list, WatchTracker *subscriptions, QObject *parent)
    : WatchTracker(parent)
{
    QList<WatchTracker *> inputs{subscriptions};
    if (list)
        inputs.append(list);
    for (WatchTracker *input : inputs)
        connect(input, &WatchTracker::changed, this, &WatchTracker::changed);
    watchInputsWhileWatched(inputs);
}
