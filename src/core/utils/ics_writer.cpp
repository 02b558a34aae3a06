#include "core/utils/ics_writer.h"

namespace {
constexpr int maxLineOctets = 75;

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isDroppedControl(char16_t c)
{
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F);
}
} // namespace

QString IcsWriter::escapeText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'\\':
        case u';':
        case u',':
            escaped += QLatin1Char('\\');
            escaped += QChar(c);
            break;
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            escaped += QLatin1String("\\n");
            break;
        case u'\n':
            escaped += QLatin1String("\\n");
            break;
        default:
            if (!isDroppedControl(c))
                escaped += QChar(c);
        }
    }
    return escaped;
}

QByteArray IcsWriter::foldLine(const QString &line)
{
    const QByteArray octets = line.toUtf8();
    QByteArray folded;
    qsizetype at = 0;
    // A continuation line starts with one space, which counts towards its 75 octets.
    int room = maxLineOctets;
    while (octets.size() - at > room) {
        qsizetype cut = at + room;
        while (cut > at && isUtf8Continuation(octets.at(cut)))
            --cut;
        folded += octets.mid(at, cut - at);
        folded += "\r\n ";
        at = cut;
        room = maxLineOctets - 1;
    }
    folded += octets.mid(at);
    folded += "\r\n";
    return folded;
}

QString IcsWriter::utcDateTime(const QDateTime &instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString IcsWriter::alarmTrigger(int minutesBefore)
{
    // A negative lead puts the alarm after the start.
    return minutesBefore >= 0 ? QStringLiteral("-PT%1M").arg(minutesBefore)
                              : QStringLiteral("PT%1M").arg(-qint64(minutesBefore));
}

QByteArray IcsWriter::calendar(const QList<IcsEvent> &events, const QDateTime &stamp)
{
    QByteArray out;
    const auto line = [&out](const QString &text) { out += foldLine(text); };
    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("PRODID:-//Lumavere//Lumavere//RU"));
    line(QStringLiteral("CALSCALE:GREGORIAN"));
    const QString stampText = utcDateTime(stamp);
    for (const IcsEvent &event : events) {
        line(QStringLiteral("BEGIN:VEVENT"));
        line(QStringLiteral("UID:") + escapeText(event.uid));
        line(QStringLiteral("DTSTAMP:") + stampText);
        line(QStringLiteral("DTSTART:") + utcDateTime(event.start));
        line(QStringLiteral("SUMMARY:") + escapeText(event.summary));
        if (event.location)
            line(QStringLiteral("LOCATION:") + escapeText(*event.location));
        if (event.alarmMinutesBefore) {
            line(QStringLiteral("BEGIN:VALARM"));
            line(QStringLiteral("ACTION:DISPLAY"));
            line(QStringLiteral("DESCRIPTION:") + escapeText(event.summary));
            line(QStringLiteral("TRIGGER:") + alarmTrigger(*event.alarmMinutesBefore));
            line(QStringLiteral("END:VALARM"));
        }
        line(QStringLiteral("END:VEVENT"));
    }
    line(QStringLiteral("END:VCALENDAR"));
    return out;
}
