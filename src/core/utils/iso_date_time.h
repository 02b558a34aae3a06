#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// Reads the ISO-8601 date-times of the services: «2025-07-05T14:30:00Z» and its relatives.
// Accepted: a date of a 4- to 6-digit year (optional sign), month and day, dashes optional;
// then optionally "T" or a space and hours, hours:minutes or hours:minutes:seconds (colons
// optional) with an optional fraction after "." or ","; then optionally "Z", "z" or a sign with
// two-digit hours and optional two-digit minutes (colon optional). Without a zone the text is the
// machine's local time. Out-of-range fields (month 13, 30 February, 25 o'clock) do not parse.
// The result is in UTC; fractions below a millisecond are dropped.
std::optional<QDateTime> parseIsoDateTime(QStringView text);

// The instant in UTC as «2025-07-01T12:30:00.000Z», which parseIsoDateTime reads back as the
// same instant. Years are ISO years: the year before 1 is 0000, the one before that -0001;
// years after 9999 carry a "+".
QString isoDateTimeText(const QDateTime &instant);
