#include "features/notifications/data/command_runner.h"

#include <QDeadlineTimer>
#include <QProcess>

CommandResult ProcessCommandRunner::run(const QString &program, const QStringList &arguments,
                                        std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    CommandResult result;
    const bool started = process.waitForStarted(int(deadline.remainingTime()));
    if (!started && process.state() == QProcess::NotRunning) {
        result.errorOutput = process.errorString();
        return result;
    }
    result.started = true;
    if (!started || !process.waitForFinished(int(deadline.remainingTime()))) {
        process.kill();
        process.waitForFinished();
        result.timedOut = true;
        result.errorOutput = QStringLiteral("timed out");
        return result;
    }
    result.errorOutput = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}
