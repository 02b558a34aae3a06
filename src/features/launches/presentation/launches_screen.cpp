#include "features/launches/presentation/launches_screen.h"

#include "features/launches/presentation/launches_page_rules.h"

void LaunchesScreen::setRestCount(int count)
{
    if (m_restCount == count)
        return;
    m_restCount = count;
    emit rowsChanged();
}

void LaunchesScreen::setShowAll(bool showAll)
{
    if (m_showAll == showAll)
        return;
    m_showAll = showAll;
    emit rowsChanged();
}

void LaunchesScreen::setSubscribedCount(int count)
{
    if (m_subscribedCount == count)
        return;
    m_subscribedCount = count;
    emit subscribedCountChanged();
}

int LaunchesScreen::shownRowCount() const
{
    return LaunchesPageRules::shownRowCount(m_restCount, m_showAll);
}

int LaunchesScreen::hiddenRowCount() const
{
    return LaunchesPageRules::hiddenRowCount(m_restCount, m_showAll);
}

QString LaunchesScreen::showMoreLabel() const
{
    return LaunchesPageRules::showMoreLabel(hiddenRowCount());
}

QString LaunchesScreen::sectionActionLabel() const
{
    return LaunchesPageRules::sectionActionLabel(m_showAll);
}

bool LaunchesScreen::bellHasDot() const
{
    return LaunchesPageRules::bellHasDot(m_subscribedCount);
}

int LaunchesScreen::rowEnterDelay(int index) const
{
    return LaunchesPageRules::rowEnterDelay(index);
}
