#pragma once

#include "features/launches/data/launch.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the launch detail screen and its tabs write and decide, from the record alone.
namespace LaunchDetailTexts {

// What the screen shows as a whole.
enum class Phase {
    Launch,   // a record to show (from a list or detailed); a failed detail request stays silent
    Skeleton, // nothing known yet, the detailed record is loading
    Error,    // nothing known and the detailed request failed
};
Phase phase(bool hasLaunch, bool detailLoading);
// Sections that need the detailed record show skeletons while it is on its way.
bool detailsLoading(bool detailed, bool detailLoading);

// The header's left badge.
enum class HeaderBadge { Live, RelativeTime, Status };
HeaderBadge headerBadge(bool webcastLive, bool canSubscribe);

// The fixed bar at the bottom.
enum class BottomBar {
    Subscribe,          // subscribe call-to-action alone
    SubscribeWithPlay,  // play button, then the call-to-action
    SubscribeWithLive,  // red broadcast button, then the call-to-action
    WatchRecording,     // "Смотреть запись"
    Finished,           // disabled "Запуск завершён"
};
BottomBar bottomBar(bool canSubscribe, bool hasVideo, bool webcastLive);

// The collapsing header: expansion from 0 (collapsed) to 1 (open), and what follows from it.
double expansion(double height, double minHeight, double maxHeight);
bool isCollapsed(double expansion);
double toolbarTitleOpacity(double expansion);

QString subscribeSnackText(bool nowSubscribed);
QString shareCopiedText();
// base (scheme and host) + "/launch/" + slug; a trailing slash of the base is not doubled.
QString launchPageAddress(const QString &base, const QString &slug);
// Title — date line, then the page address on the second line.
QString shareText(const Launch &launch, bool utc, const QString &base);

// Summary: provider, rocket, mission type and orbit (not "N/A").
QStringList summaryTags(const Launch &launch);
// «14:30 (UTC+3)».
QString timeCellValue(const QDateTime &instant, bool utc);
// «Baikonur Cosmodrome, Казахстан», or "Не указана" without a pad.
QString placeCellValue(const Launch &launch);

// Overview.
// «12 мая 2025, 14:30 — 16:45 (UTC+3)»; empty unless both window ends are known.
QString windowText(const Launch &launch, bool utc);
QString precisionLabel(const QString &code);
// «Точность даты: до минуты»; empty without a code.
QString precisionLine(const Launch &launch);
QColor weatherColor(qint64 probability);
QString weatherText(qint64 probability);
// «Семейство Falcon • многоразовая • 412 запусков».
QString rocketLine(const RocketConfiguration &configuration);
QString updatesCountLabel(qint64 count);

// Payload tab.
struct Spec
{
    QString label;
    QString value;
    bool operator==(const Spec &) const = default;
};
// Whole numbers without a decimal, others with exactly one: «70», «3.7».
QString formatNumber(double value);
QList<Spec> rocketSpecs(const std::optional<RocketConfiguration> &configuration);
// «Характеристики Falcon 9 Block 5», «Характеристики ракеты».
QString rocketSpecsTitle(const std::optional<RocketConfiguration> &configuration);
QString stageTitle(const LauncherStage &stage);
QString stageLine(const LauncherStage &stage);
QString payloadTitle(const PayloadFlight &payload);
QString payloadLine(const PayloadFlight &payload);

// Mission tab.
QList<Spec> missionSpecs(const Launch &launch);
// «Частная космическая компания • с 2002 • 512 запусков».
QString providerLine(const Agency &agency);
// «57 запусков с площадки»; empty when unknown.
QString padLaunchesLabel(const Pad &pad);

} // namespace LaunchDetailTexts
