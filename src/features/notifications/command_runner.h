#pragma once

#include <QString>
#include <QStringList>

struct CommandResult
{
    bool started = false;
    int exitCode = -1;
    QString errorOutput;

    bool succeeded() const { return started && exitCode == 0; }
};

// Runs one program with an argument vector (never through a shell) and waits for it.
class CommandRunner
{
public:
    virtual ~CommandRunner() = default;
    virtual CommandResult run(const QString &program, const QStringList &arguments) = 0;
};

class ProcessCommandRunner : public CommandRunner
{
public:
    CommandResult run(const QString &program, const QStringList &arguments) override;
};
