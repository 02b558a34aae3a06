#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// The application's fixed Russian texts for moments and spans of time.
// Nothing here reads the clock: callers pass `now` (the once-per-second clock) and the
// UTC-display flag. The one exception is zoneLabel, which reads the machine's current offset.
class Dates
{
public:
    using Duration = std::chrono::microseconds;

    Dates() = delete;

    // «T-2д 05:03:09»: time left until target, "T+" once it has passed.
    static QString countdown(const QDateTime &target, const QDateTime &now);
    // «Сейчас», «Через 5 минут», «3 дня назад».
    static QString relative(const QDateTime &time, const QDateTime &now);
    // «5 июл 2025 • 14:30 (UTC+3)».
    static QString dateTimeLine(const QDateTime &instant, bool utc);
    // «UTC», «UTC+3», «UTC-3:30».
    static QString zoneLabel(bool utc);
    // «14:30».
    static QString time(const QDateTime &instant, bool utc);
    // «5 июл 2025» (abbreviated months lose their dot).
    static QString date(const QDateTime &instant, bool utc);
    // «5 июля 2025, 14:30».
    static QString full(const QDateTime &instant, bool utc);

    // Durations such as «PT1H30M», «-PT45S», «P1DT2H»; none for a text without "P".
    static std::optional<Duration> parseIsoDuration(const std::optional<QString> &text);
    // «T-01:30:00» for an offset before lift-off, «T+00:00:45» after.
    static QString tOffset(Duration offset);

private:
    static QDateTime local(const QDateTime &instant, bool utc);
};
