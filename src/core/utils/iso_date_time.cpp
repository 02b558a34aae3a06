#include "core/utils/iso_date_time.h"

#include <cstdlib>

namespace {

// A cursor over the text that reads fixed runs of ASCII digits.
class Cursor
{
public:
    explicit Cursor(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }
    bool peek(QChar c) const { return !atEnd() && m_text[m_pos] == c; }
    bool peekDigit() const { return !atEnd() && isDigit(m_text[m_pos]); }

    bool skip(QChar c)
    {
        if (!peek(c))
            return false;
        ++m_pos;
        return true;
    }

    // Reads between min and max digits (as many as there are); none when fewer than min.
    std::optional<int> digits(int min, int max)
    {
        int value = 0;
        int count = 0;
        while (count < max && peekDigit()) {
            value = value * 10 + (m_text[m_pos].unicode() - '0');
            ++m_pos;
            ++count;
        }
        if (count < min)
            return std::nullopt;
        return value;
    }

    // Reads a fraction of a second as milliseconds; the digits beyond the third are dropped.
    std::optional<int> fractionMs()
    {
        if (!peekDigit())
            return std::nullopt;
        int ms = 0;
        int count = 0;
        while (peekDigit()) {
            if (count < 3)
                ms = ms * 10 + (m_text[m_pos].unicode() - '0');
            ++m_pos;
            ++count;
        }
        for (; count < 3; ++count)
            ms *= 10;
        return ms;
    }

private:
    static bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

    QStringView m_text;
    qsizetype m_pos = 0;
};

// The fields as written; ranges are checked only when the instant is built.
struct Fields
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ms = 0;
    enum class Zone { Local, Utc, Offset } zone = Zone::Local;
    int offsetSign = 1;
    int offsetHours = 0;
    int offsetMinutes = 0;
};

bool readDate(Cursor &cursor, int yearDigits, Fields &fields)
{
    int sign = 1;
    if (cursor.skip(QLatin1Char('-')))
        sign = -1;
    else
        cursor.skip(QLatin1Char('+'));
    const auto year = cursor.digits(yearDigits, yearDigits);
    if (!year)
        return false;
    cursor.skip(QLatin1Char('-'));
    const auto month = cursor.digits(2, 2);
    if (!month)
        return false;
    cursor.skip(QLatin1Char('-'));
    const auto day = cursor.digits(2, 2);
    if (!day)
        return false;
    fields.year = sign * *year;
    fields.month = *month;
    fields.day = *day;
    return true;
}

bool readTime(Cursor &cursor, Fields &fields)
{
    const auto hour = cursor.digits(2, 2);
    if (!hour)
        return false;
    fields.hour = *hour;
    if (!cursor.skip(QLatin1Char(':')) && !cursor.peekDigit())
        return true;
    const auto minute = cursor.digits(2, 2);
    if (!minute)
        return false;
    fields.minute = *minute;
    if (!cursor.skip(QLatin1Char(':')) && !cursor.peekDigit())
        return true;
    const auto second = cursor.digits(2, 2);
    if (!second)
        return false;
    fields.second = *second;
    if (!cursor.skip(QLatin1Char('.')) && !cursor.skip(QLatin1Char(',')))
        return true;
    const auto ms = cursor.fractionMs();
    if (!ms)
        return false;
    fields.ms = *ms;
    return true;
}

bool readZone(Cursor &cursor, Fields &fields)
{
    if (cursor.skip(QLatin1Char('Z')) || cursor.skip(QLatin1Char('z'))) {
        fields.zone = Fields::Zone::Utc;
        return true;
    }
    if (cursor.skip(QLatin1Char('-')))
        fields.offsetSign = -1;
    else if (!cursor.skip(QLatin1Char('+')))
        return false;
    fields.zone = Fields::Zone::Offset;
    const auto hours = cursor.digits(2, 2);
    if (!hours)
        return false;
    fields.offsetHours = *hours;
    if (!cursor.skip(QLatin1Char(':')) && !cursor.peekDigit())
        return true;
    const auto minutes = cursor.digits(2, 2);
    if (!minutes)
        return false;
    fields.offsetMinutes = *minutes;
    return true;
}

// The whole text read with a year of exactly yearDigits digits; none when it does not fit.
std::optional<Fields> readFields(QStringView text, int yearDigits)
{
    Cursor cursor(text);
    Fields fields;
    if (!readDate(cursor, yearDigits, fields))
        return std::nullopt;
    if (cursor.atEnd())
        return fields;
    if (!cursor.skip(QLatin1Char('T')) && !cursor.skip(QLatin1Char(' ')))
        return std::nullopt;
    if (!readTime(cursor, fields))
        return std::nullopt;
    if (!cursor.atEnd() && !readZone(cursor, fields))
        return std::nullopt;
    if (!cursor.atEnd())
        return std::nullopt;
    return fields;
}

std::optional<QDateTime> toInstant(const Fields &fields)
{
    // ISO counts a year 0 (1 BC); the calendar here goes from -1 straight to 1.
    const QDate date(fields.year <= 0 ? fields.year - 1 : fields.year, fields.month, fields.day);
    if (!date.isValid() || fields.hour > 23 || fields.minute > 59 || fields.second > 59 ||
        fields.offsetHours > 23 || fields.offsetMinutes > 59)
        return std::nullopt;
    const QTime time(fields.hour, fields.minute, fields.second, fields.ms);

    QDateTime instant;
    switch (fields.zone) {
    case Fields::Zone::Local:
        instant = QDateTime(date, time, Qt::LocalTime).toUTC();
        break;
    case Fields::Zone::Utc:
        instant = QDateTime(date, time, Qt::UTC);
        break;
    case Fields::Zone::Offset:
        instant = QDateTime(date, time, Qt::UTC)
                      .addSecs(-fields.offsetSign * (fields.offsetHours * 3600 + fields.offsetMinutes * 60));
        break;
    }
    if (!instant.isValid())
        return std::nullopt;
    return instant;
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(QStringView text)
{
    // The year takes as many digits as still leave a readable rest: «20250705» is 2025-07-05,
    // «2025070512» the year 202507.
    for (int yearDigits = 6; yearDigits >= 4; --yearDigits) {
        if (const auto fields = readFields(text, yearDigits))
            return toInstant(*fields);
    }
    return std::nullopt;
}

QString isoDateTimeText(const QDateTime &instant)
{
    const QDateTime utc = instant.toUTC();
    // The calendar here goes from -1 straight to 1; ISO has a year 0 between them.
    const int calendarYear = utc.date().year();
    const int year = calendarYear < 0 ? calendarYear + 1 : calendarYear;
    const QString sign = year < 0 ? QStringLiteral("-") : year > 9999 ? QStringLiteral("+") : QString();
    return sign + QStringLiteral("%1").arg(std::abs(year), 4, 10, QLatin1Char('0'))
        + utc.toString(QStringLiteral("-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}
