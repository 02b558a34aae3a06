/*
 * Picks the launches still ahead and words them as a line or as JSON. launchesAhead filters, sorts
 * and cuts the list, and the two formatters word what it leaves. The clock and the time zone
 * choice come from the caller, so one `now` can serve both the choice and the countdown.
 */
#include "app/console/next_launches.h"

#include "app/console/terminal_text.h"
#include "core/utils/dates.h"

#include <QJsonArray>

#include <algorithm>

QList<Launch> launchesAhead(const QList<Launch> &launches, const QDateTime &now, int limit)
{
    QList<Launch> ahead;
    std::copy_if(launches.cbegin(), launches.cend(), std::back_inserter(ahead),
                 [&now](const Launch &launch) { return launch.net() > now; });
    // The service lists by NET already; a stable sort keeps its order among equal times.
    std::stable_sort(ahead.begin(), ahead.end(), [](const Launch &a, const Launch &b) { return a.net() < b.net(); });
    // A shorter list comes back whole: three launches ahead with a limit of 5 give three.
    return ahead.mid(0, limit);
}

// One arg() call fills all three places in a single pass, so a title that itself contains "%2" is
// left as it is.
QString nextLaunchLine(const Launch &launch, const QDateTime &now, bool utc)
{
    // The line goes to a terminal as it is; JSON escapes control characters by itself.
    return QStringLiteral("%1 | %2 | %3")
        .arg(terminalText(launch.displayTitle()), Dates::dateTimeLine(launch.net(), utc), Dates::countdown(launch.net(), now));
}

QJsonObject nextLaunchesJson(const QList<Launch> &launches, const QDateTime &now, bool utc)
{
    QJsonArray list;
    for (const Launch &launch : launches) {
        // A launch without a pad keeps its "place" key with null, so the keys are the same in
        // every entry.
        const std::optional<Pad> pad = launch.pad();
        list.append(QJsonObject{
            {QStringLiteral("title"), launch.displayTitle()},
            {QStringLiteral("net"), launch.net().toUTC().toString(Qt::ISODate)},
            {QStringLiteral("dateTime"), Dates::dateTimeLine(launch.net(), utc)},
            {QStringLiteral("countdown"), Dates::countdown(launch.net(), now)},
            {QStringLiteral("place"), pad ? QJsonValue(pad->shortPlace()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("id"), launch.id()},
        });
    }
    return QJsonObject{{QStringLiteral("launches"), list}};
}

QString noLaunchAheadText()
{
    return QStringLiteral("Нет предстоящих запусков");
}
