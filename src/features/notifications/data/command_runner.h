#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

struct CommandResult
{
    bool started = false;
    int exitCode = -1;
    QString errorOutput;
    bool timedOut = false; // still running when its time was up, and killed

    bool succeeded() const { return started && exitCode == 0; }
};

// Runs one program with an argument vector (never through a shell) and waits for it, at most
// `timeout`; a program still running then is killed.
class CommandRunner
{
public:
    virtual ~CommandRunner() = default;
    virtual CommandResult run(const QString &program, const QStringList &arguments,
                              std::chrono::milliseconds timeout) = 0;
};

class ProcessCommandRunner : public CommandRunner
{
public:
    CommandResult run(const QString &program, const QStringList &arguments,
                      std::chrono::milliseconds timeout) override;
};
