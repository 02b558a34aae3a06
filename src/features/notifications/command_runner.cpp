#include "features/notifications/command_runner.h"

#include <QProcess>

namespace {
// systemctl answers in well under a second; a hung user manager must not hold reminders forever.
constexpr int _timeoutMs = 30000;
}

CommandResult ProcessCommandRunner::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    CommandResult result;
    if (!process.waitForStarted(_timeoutMs)) {
        result.errorOutput = process.errorString();
        return result;
    }
    result.started = true;
    if (!process.waitForFinished(_timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.errorOutput = QStringLiteral("timed out");
        return result;
    }
    result.errorOutput = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}
