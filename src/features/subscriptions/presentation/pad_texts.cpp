#include "features/subscriptions/presentation/pad_texts.h"

#include "core/qml/record_value.h"
#include "features/subscriptions/presentation/subscription_views.h"

void PadTexts::setPad(const QVariant &pad)
{
    m_padValue = pad;
    m_pad = recordFrom<Pad>(pad);
    emit textsChanged();
}

void PadTexts::setFollowed(bool followed)
{
    if (m_followed == followed)
        return;
    m_followed = followed;
    emit textsChanged();
}

QString PadTexts::picture() const
{
    return m_pad ? SubscriptionViews::padPicture(*m_pad) : QString();
}

QString PadTexts::place() const
{
    return m_pad ? SubscriptionViews::padPlace(*m_pad) : QString();
}

QString PadTexts::launchCount() const
{
    return m_pad && m_pad->totalLaunchCount() ? SubscriptionViews::launchCount(*m_pad->totalLaunchCount()) : QString();
}

QString PadTexts::toggleLabel() const
{
    return m_pad ? SubscriptionViews::toggleLabel(m_followed, m_pad->name()) : QString();
}
