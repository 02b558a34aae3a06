#pragma once

#include "features/notifications/data/command_runner.h"

#include <QMutex>

// Records each command as "<arguments joined by spaces>" (the program left out) and succeeds,
// except for commands whose first non-option argument is listed in `failing`.
class FakeCommandRunner : public CommandRunner
{
public:
    QStringList failing;

    CommandResult run(const QString &, const QStringList &arguments, std::chrono::milliseconds) override
    {
        QMutexLocker lock(&m_mutex);
        m_commands << arguments.join(QLatin1Char(' '));
        const QString verb = arguments.value(arguments.first().startsWith(QLatin1String("--")) ? 1 : 0);
        if (failing.contains(verb))
            return {true, 1, QStringLiteral("Failed to connect to bus")};
        return {true, 0, QString()};
    }

    QStringList takeCommands()
    {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_commands, {});
    }

private:
    QMutex m_mutex;
    QStringList m_commands;
};
