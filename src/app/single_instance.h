#pragma once

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QWindow;

// One window per data folder. The window holds the store's writer lock for its whole life and
// listens on a private local socket; a later start that finds the lock held asks that window to
// come to the front and ends, so a second process never writes the same preferences store.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // How long a start waits for a holder of the lock that does not answer yet: a window still
    // starting up, or a console run that is about to finish.
    static constexpr int defaultWaitMs = 45000;

    // Takes the writer lock of the store at `storePath` (taking over a lock left by a process
    // that no longer runs) and starts listening. When another window holds the lock, asks it
    // to come forward and gives null with `exitCode` 0; when the lock cannot be had, says why
    // on the error stream and gives null with `exitCode` 1.
    static std::unique_ptr<SingleInstance> claim(const QString &storePath, int *exitCode,
                                                 int waitMs = defaultWaitMs);
    ~SingleInstance() override;

    // The window brought forward when another start asks for it.
    void raiseOnRequest(QWindow *window);
    // Answers the other request lines a later run sends; an empty answer leaves the run to
    // manage by itself. Lines that came before there was an answerer are answered now.
    using QueryAnswerer = std::function<QFuture<QByteArray>(const QByteArray &line)>;
    void answerQueriesWith(QueryAnswerer answerer);

    // Sends one request line to the window of the store at `storePath` and gives its one-line
    // answer; none when no window listens, it answers nothing, or not within `waitMs`.
    static std::optional<QByteArray> ask(const QString &storePath, const QByteArray &request, int waitMs);

    // The local socket of the window of the store at `storePath`.
    static QString serverName(const QString &storePath);

private:
    SingleInstance(std::unique_ptr<QLockFile> lock, std::unique_ptr<QLocalServer> server);
    void answerNewConnections();
    void answer(QLocalSocket *socket);
    void answerQuery(QLocalSocket *socket, const QByteArray &line);
    void bringWindowForward();

    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QPointer<QWindow> m_window;
    QueryAnswerer m_answerer;
    // Request lines that came while the window was still starting, with their askers.
    QList<QPair<QPointer<QLocalSocket>, QByteArray>> m_waitingQueries;
};
