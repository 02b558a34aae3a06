#include "features/notifications/data/reminder_units.h"

#include <QRegularExpression>

namespace {
const QString _prefix = QStringLiteral("lumavere-reminder-");
const QString _liftOffKey = QStringLiteral("X-Lumavere-LiftOff=");
} // namespace

namespace ReminderUnits {

QString unitName(int id)
{
    return _prefix + QString::number(id);
}

QString timerFileName(int id)
{
    return unitName(id) + QStringLiteral(".timer");
}

QString serviceFileName(int id)
{
    return unitName(id) + QStringLiteral(".service");
}

std::optional<int> reminderIdOf(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^lumavere-reminder-(\\d{1,10})\\.(timer|service)$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int id = match.captured(1).toInt(&ok);
    if (!ok || unitName(id) + QLatin1Char('.') + match.captured(2) != fileName)
        return std::nullopt;
    return id;
}

QString calendarInstant(const QDateTime &at)
{
    return at.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");
}

QString timerUnit(const Reminder &reminder, ReminderDelivery delivery)
{
    QString text;
    text += QStringLiteral("[Unit]\nDescription=Lumavere reminder %1\n\n").arg(reminder.id);
    text += QStringLiteral("[Timer]\nOnCalendar=%1\n").arg(calendarInstant(reminder.at));
    // A reminder whose instant passed while the machine was off still shows at the next login,
    // unless its launch has flown by then (the service's condition).
    text += QStringLiteral("Persistent=true\n");
    if (delivery == ReminderDelivery::Exact)
        text += QStringLiteral("AccuracySec=1s\n");
    text += QStringLiteral("\n[Install]\nWantedBy=timers.target\n");
    return text;
}

QString serviceUnit(const Reminder &reminder, const QStringList &command, const QString &shellPath)
{
    QString text;
    text += QStringLiteral("[Unit]\nDescription=Lumavere reminder %1\n").arg(reminder.id);
    text += _liftOffKey + QString::number(reminder.liftOff.toSecsSinceEpoch()) + QStringLiteral("\n\n");
    text += QStringLiteral("[Service]\nType=oneshot\n");
    text += execLine(QStringLiteral("ExecCondition="), liftOffCondition(shellPath, reminder.liftOff));
    text += execLine(QStringLiteral("ExecStart="), command);
    return text;
}

std::optional<QDateTime> liftOffOf(const QString &serviceUnitText)
{
    static const QRegularExpression line(QLatin1Char('^') + _liftOffKey + QStringLiteral("(-?\\d{1,18})$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(serviceUnitText);
    if (!match.hasMatch())
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(match.captured(1).toLongLong(), Qt::UTC);
}

QStringList liftOffCondition(const QString &shellPath, const QDateTime &liftOff)
{
    return {shellPath, QStringLiteral("-c"),
            QStringLiteral("test \"$(date +%s)\" -lt %1").arg(liftOff.toSecsSinceEpoch())};
}

QString execLine(const QString &key, const QStringList &command)
{
    QStringList words;
    words.reserve(command.size());
    for (const QString &argument : command)
        words << execArgument(argument);
    return key + words.join(QLatin1Char(' ')) + QLatin1Char('\n');
}

QString execArgument(const QString &argument)
{
    // Inside double quotes systemd undoes C escapes; "%%" and "$$" are undone by its
    // specifier and environment expansion, so text from outside never names either.
    QString word = QStringLiteral("\"");
    for (const QChar c : argument) {
        switch (c.unicode()) {
        case '\\': word += QStringLiteral("\\\\"); break;
        case '"': word += QStringLiteral("\\\""); break;
        case '%': word += QStringLiteral("%%"); break;
        case '$': word += QStringLiteral("$$"); break;
        case '\n': word += QStringLiteral("\\n"); break;
        case '\t': word += QStringLiteral("\\t"); break;
        case '\r': word += QStringLiteral("\\r"); break;
        case 0: break; // systemd refuses a NUL byte in an argument
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                word += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                word += c;
        }
    }
    word += QLatin1Char('"');
    return word;
}

} // namespace ReminderUnits
