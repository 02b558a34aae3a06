#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One event of a calendar file.
struct IcsEvent
{
    // Stays the same for the same thing on every export, so a calendar updates its copy
    // instead of adding another.
    QString uid;
    QDateTime start; // written in UTC
    QString summary;
    std::optional<QString> location;
    // A display alarm this many minutes before the start.
    std::optional<int> alarmMinutesBefore;
};

// iCalendar files (RFC 5545), UTF-8 with CRLF line ends.
class IcsWriter
{
public:
    IcsWriter() = delete;

    // A calendar holding one VEVENT per event, each stamped with the moment `stamp`.
    static QByteArray calendar(const QList<IcsEvent> &events, const QDateTime &stamp);

    // A text value: backslash, semicolon and comma escaped, every line break (CRLF, CR or LF)
    // as "\n", other control characters dropped (a tab stays).
    static QString escapeText(const QString &text);
    // One content line in UTF-8, folded so that no line exceeds 75 octets and no character
    // is split; every line, the last included, ends with CRLF.
    static QByteArray foldLine(const QString &line);
    // «20261223T000000Z».
    static QString utcDateTime(const QDateTime &instant);
    // «-PT10M» for an alarm ten minutes before the start.
    static QString alarmTrigger(int minutesBefore);
};
