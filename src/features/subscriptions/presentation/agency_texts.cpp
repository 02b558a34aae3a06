#include "features/subscriptions/presentation/agency_texts.h"

#include "core/qml/record_value.h"
#include "features/subscriptions/presentation/subscription_views.h"

void AgencyTexts::setAgency(const QVariant &agency)
{
    m_agencyValue = agency;
    m_agency = recordFrom<Agency>(agency);
    emit textsChanged();
}

void AgencyTexts::setFollowed(bool followed)
{
    if (m_followed == followed)
        return;
    m_followed = followed;
    emit textsChanged();
}

QString AgencyTexts::subtitle() const
{
    return m_agency ? SubscriptionViews::agencySubtitle(*m_agency) : QString();
}

QString AgencyTexts::origin() const
{
    return m_agency ? SubscriptionViews::agencyOrigin(*m_agency) : QString();
}

QVariantList AgencyTexts::specs() const
{
    return m_agency ? SubscriptionViews::agencySpecs(*m_agency) : QVariantList();
}

QString AgencyTexts::toggleLabel() const
{
    return m_agency ? SubscriptionViews::toggleLabel(m_followed, m_agency->name()) : QString();
}
