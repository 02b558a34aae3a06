#include "features/launches/presentation/launch_texts.h"

#include "core/qml/record_value.h"
#include "features/launches/presentation/launch_card_texts.h"

void LaunchTexts::setLaunch(const QVariant &launch)
{
    m_launchValue = launch;
    m_launch = recordFrom<Launch>(launch);
    emit launchChanged();
}

QString LaunchTexts::heroTag() const
{
    return m_launch ? LaunchCardTexts::launchHeroTag(m_launch->id()) : QString();
}

QStringList LaunchTexts::heroTags() const
{
    return m_launch ? LaunchCardTexts::heroTags(*m_launch) : QStringList();
}

QString LaunchTexts::placeLine() const
{
    return m_launch ? LaunchCardTexts::placeLine(*m_launch) : QString();
}

QString LaunchTexts::rowSecondLine() const
{
    return m_launch ? LaunchCardTexts::rowSecondLine(*m_launch) : QString();
}
