#include "features/launches/presentation/launches_page_rules.h"

#include <algorithm>

namespace LaunchesPageRules {

int shownRowCount(int restCount, bool showAll)
{
    const int rest = std::max(0, restCount);
    return showAll ? rest : std::min(rest, collapsedRowCount);
}

int hiddenRowCount(int restCount, bool showAll)
{
    return std::max(0, restCount) - shownRowCount(restCount, showAll);
}

QString showMoreLabel(int hiddenCount)
{
    return QStringLiteral("Показать ещё %1").arg(hiddenCount);
}

QString sectionActionLabel(bool showAll)
{
    return showAll ? QStringLiteral("Свернуть") : QStringLiteral("Смотреть все");
}

bool bellHasDot(int subscribedCount)
{
    return subscribedCount > 0;
}

int rowEnterDelay(int index)
{
    return std::clamp(index, 0, 8) * 60;
}

} // namespace LaunchesPageRules
