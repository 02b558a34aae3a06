#pragma once

#include <QString>

// What the launches screen decides from counts: how many rows show below the hero
// card, the "show more" button, the section action and the bell's dot.
namespace LaunchesPageRules {

// Rows listed below the hero card while collapsed.
inline constexpr int collapsedRowCount = 6;

// Rows shown for `restCount` launches after the first one.
int shownRowCount(int restCount, bool showAll);
// Launches left out while collapsed (0 when nothing is hidden); the "show more" button shows when > 0.
int hiddenRowCount(int restCount, bool showAll);
// «Показать ещё 17».
QString showMoreLabel(int hiddenCount);
// "Смотреть все" while collapsed, "Свернуть" while all are shown.
QString sectionActionLabel(bool showAll);
bool bellHasDot(int subscribedCount);
// Rows enter one after another, the delay capped at the ninth row.
int rowEnterDelay(int index);

} // namespace LaunchesPageRules
