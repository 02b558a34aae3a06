#include "core/utils/dates.h"

#include "core/utils/plural.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 msPerSecond = 1000;
constexpr qint64 msPerMinute = 60 * msPerSecond;
constexpr qint64 msPerHour = 60 * msPerMinute;
constexpr qint64 msPerDay = 24 * msPerHour;

const QLocale &russian()
{
    static const QLocale locale(QLocale::Russian);
    return locale;
}

QString twoDigits(quint64 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

quint64 magnitude(qint64 value)
{
    return value < 0 ? 0 - quint64(value) : quint64(value);
}

// Adds count * unit to total, saturating instead of overflowing: absurd durations from the
// service stay absurd but never wrap around to a different sign.
qint64 addScaled(qint64 total, qint64 count, qint64 unit)
{
    qint64 scaled = 0;
    if (__builtin_mul_overflow(count, unit, &scaled))
        return std::numeric_limits<qint64>::max();
    qint64 sum = 0;
    if (__builtin_add_overflow(total, scaled, &sum))
        return std::numeric_limits<qint64>::max();
    return sum;
}

qint64 capturedInteger(const QRegularExpressionMatch &match, int group)
{
    bool ok = false;
    const qint64 value = match.capturedView(group).toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

QString Dates::countdown(const QDateTime &target, const QDateTime &now)
{
    const qint64 remaining = now.msecsTo(target);
    const QString sign = remaining >= 0 ? QStringLiteral("T-") : QStringLiteral("T+");
    const quint64 ms = magnitude(remaining);
    const quint64 days = ms / msPerDay;
    const QString clock = twoDigits(ms / msPerHour % 24) + QLatin1Char(':') + twoDigits(ms / msPerMinute % 60) +
                          QLatin1Char(':') + twoDigits(ms / msPerSecond % 60);
    if (days == 0)
        return sign + clock;
    return sign + QString::number(days) + QStringLiteral("д ") + clock;
}

QString Dates::relative(const QDateTime &time, const QDateTime &now)
{
    const qint64 difference = now.msecsTo(time);
    const quint64 ms = magnitude(difference);
    if (ms < quint64(msPerMinute))
        return QStringLiteral("Сейчас");

    const quint64 hours = ms / msPerHour;
    const quint64 days = ms / msPerDay;
    QString amount;
    if (hours < 1)
        amount = countLabel(qint64(ms / msPerMinute), QStringLiteral("минуту"), QStringLiteral("минуты"),
                            QStringLiteral("минут"));
    else if (hours <= 23)
        amount = countLabel(qint64(hours), QStringLiteral("час"), QStringLiteral("часа"), QStringLiteral("часов"));
    else if (days <= 29)
        amount = countLabel(qint64(days), QStringLiteral("день"), QStringLiteral("дня"), QStringLiteral("дней"));
    else if (days <= 364)
        amount = countLabel(qint64(std::round(double(days) / 30)), QStringLiteral("месяц"),
                            QStringLiteral("месяца"), QStringLiteral("месяцев"));
    else
        amount = countLabel(qint64(std::round(double(days) / 365)), QStringLiteral("год"), QStringLiteral("года"),
                            QStringLiteral("лет"));

    if (difference < 0)
        return amount + QStringLiteral(" назад");
    return QStringLiteral("Через ") + amount;
}

QString Dates::dateTimeLine(const QDateTime &instant, bool utc)
{
    return date(instant, utc) + QStringLiteral(" • ") + time(instant, utc) + QStringLiteral(" (") + zoneLabel(utc) +
           QLatin1Char(')');
}

QString Dates::zoneLabel(bool utc)
{
    if (utc)
        return QStringLiteral("UTC");
    const int offsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    const QString sign = offsetSeconds < 0 ? QStringLiteral("-") : QStringLiteral("+");
    const int hours = std::abs(offsetSeconds / 3600);
    const int minutes = std::abs(offsetSeconds / 60) % 60;
    if (minutes == 0)
        return QStringLiteral("UTC") + sign + QString::number(hours);
    return QStringLiteral("UTC") + sign + QString::number(hours) + QLatin1Char(':') + twoDigits(quint64(minutes));
}

QString Dates::time(const QDateTime &instant, bool utc)
{
    return russian().toString(local(instant, utc), QStringLiteral("HH:mm"));
}

QString Dates::date(const QDateTime &instant, bool utc)
{
    return russian().toString(local(instant, utc), QStringLiteral("d MMM yyyy")).remove(QLatin1Char('.'));
}

QString Dates::full(const QDateTime &instant, bool utc)
{
    return russian().toString(local(instant, utc), QStringLiteral("d MMMM yyyy, HH:mm"));
}

QDateTime Dates::local(const QDateTime &instant, bool utc)
{
    return utc ? instant.toUTC() : instant.toLocalTime();
}

std::optional<Dates::Duration> Dates::parseIsoDuration(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    static const QRegularExpression pattern(
        QStringLiteral(R"(P(?:(\d+)D)?(?:T(?:(\d+)H)?(?:(\d+)M)?(?:(\d+(?:\.\d+)?)S)?)?)"));
    const QRegularExpressionMatch match = pattern.match(*text);
    if (!match.hasMatch())
        return std::nullopt;

    constexpr qint64 usPerSecond = 1000000;
    qint64 total = 0;
    total = addScaled(total, capturedInteger(match, 1), 24 * 3600 * usPerSecond);
    total = addScaled(total, capturedInteger(match, 2), 3600 * usPerSecond);
    total = addScaled(total, capturedInteger(match, 3), 60 * usPerSecond);
    if (match.hasCaptured(4)) {
        // std::round takes halves away from zero: «PT45.5S» is 46 seconds.
        const double seconds = std::round(match.capturedView(4).toDouble());
        if (seconds < double(std::numeric_limits<qint64>::max() / usPerSecond))
            total = addScaled(total, qint64(seconds), usPerSecond);
        else
            total = std::numeric_limits<qint64>::max();
    }
    const bool negative = text->startsWith(QLatin1Char('-'));
    return Duration(negative ? -total : total);
}

QString Dates::tOffset(Duration offset)
{
    const qint64 us = offset.count();
    const quint64 totalSeconds = magnitude(us) / 1000000;
    return (us < 0 ? QStringLiteral("T-") : QStringLiteral("T+")) + twoDigits(totalSeconds / 3600) +
           QLatin1Char(':') + twoDigits(totalSeconds / 60 % 60) + QLatin1Char(':') + twoDigits(totalSeconds % 60);
}
