#include "features/subscriptions/data/launch_change_notices.h"

#include "core/utils/dates.h"
#include "features/launches/data/launch_labels.h"

#include <cstdlib>

namespace {
bool _flown(const Launch &record, const QDateTime &now)
{
    switch (record.status().kind()) {
    case LaunchStatusKind::Success:
    case LaunchStatusKind::Failure:
    case LaunchStatusKind::PartialFailure:
    case LaunchStatusKind::InFlight:
        return true;
    default:
        return record.net() <= now;
    }
}

bool _held(LaunchStatusKind kind)
{
    return kind == LaunchStatusKind::Hold || kind == LaunchStatusKind::Tbd;
}
} // namespace

QList<LaunchChangeNotice> launchChangeNotices(const SubscribedLaunch &before,
                                              const std::optional<LaunchStatusKind> &statusBefore,
                                              const Launch &record, const QDateTime &now, bool utc)
{
    QList<LaunchChangeNotice> notices;
    if (_flown(record, now))
        return notices;
    const QString title = record.displayTitle();
    if (std::llabs(before.net.secsTo(record.net())) >= 60) {
        notices << LaunchChangeNotice{record.id(), QStringLiteral("Старт перенесён"),
                                      QStringLiteral("%1 — теперь %2").arg(title, Dates::dateTimeLine(record.net(), utc))};
    }
    const LaunchStatusKind status = record.status().kind();
    if (statusBefore && *statusBefore != status && _held(status)) {
        notices << LaunchChangeNotice{record.id(), QStringLiteral("Старт отложен"),
                                      QStringLiteral("%1: %2").arg(title, launchStatusName(status))};
    }
    return notices;
}
