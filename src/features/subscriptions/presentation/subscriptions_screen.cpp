#include "features/subscriptions/presentation/subscriptions_screen.h"

#include "features/subscriptions/presentation/subscription_views.h"

void SubscriptionsScreen::setTotal(int total)
{
    if (m_total == total)
        return;
    m_total = total;
    emit totalChanged();
}

QString SubscriptionsScreen::countTag() const
{
    return SubscriptionViews::countTag(m_total);
}

int SubscriptionsScreen::followedEntryDelay(int index) const
{
    return SubscriptionViews::followedEntryDelay(index);
}

int SubscriptionsScreen::recommendationEntryDelay(int index) const
{
    return SubscriptionViews::recommendationEntryDelay(index);
}

int SubscriptionsScreen::listEntryDelay(int position) const
{
    return SubscriptionViews::listEntryDelay(position);
}
