#include "app/single_instance.h"

#include "core/storage/store_lock_path.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

const QByteArray raiseRequest = QByteArrayLiteral("raise\n");
const QByteArray requestTaken = QByteArrayLiteral("ok\n");
// Room for a query naming a service address; anything longer is not ours.
constexpr qint64 longestRequest = 4096;
// How long a start waits for a window to say it comes forward.
constexpr int raiseAnswerMs = 5000;

void sayError(const QString &text)
{
    std::fputs(qPrintable(QStringLiteral("Lumavere: %1\n").arg(text)), stderr);
}

std::optional<QByteArray> askServer(const QString &name, const QByteArray &request, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(1000))
        return std::nullopt;
    socket.write(request);
    if (!socket.waitForBytesWritten(1000))
        return std::nullopt;
    // A window busy building its screens answers late, but it does answer.
    while (!socket.canReadLine()) {
        if (socket.state() != QLocalSocket::ConnectedState || deadline.hasExpired()
            || !socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            return std::nullopt;
    }
    return socket.readLine();
}

std::unique_ptr<QLocalServer> listenOn(const QString &name)
{
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (server->listen(name))
        return server;
    // Only the lock holder listens, and the lock is ours: a socket file still there was left
    // by a window that did not end cleanly.
    QLocalServer::removeServer(name);
    if (server->listen(name))
        return server;
    sayError(QStringLiteral("окно не сможет принимать повторные запуски: %1").arg(server->errorString()));
    return server;
}

} // namespace

QString SingleInstance::serverName(const QString &storePath)
{
    // The runtime folder is the session's own (or a folder only this user may enter); the name
    // stays short enough for a socket address whatever the store's path.
    const QByteArray hash = QCryptographicHash::hash(QFileInfo(storePath).absoluteFilePath().toUtf8(),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(24);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("lumavere-%1").arg(QString::fromLatin1(hash)));
}

std::unique_ptr<SingleInstance> SingleInstance::claim(const QString &storePath, int *exitCode, int waitMs)
{
    *exitCode = 1;
    const QString folder = QFileInfo(storePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        sayError(QStringLiteral("не удалось создать папку %1").arg(folder));
        return nullptr;
    }
    auto lock = std::make_unique<QLockFile>(storeLockPath(storePath));
    // A lock is left behind only by a process that is gone, however long ago it was taken.
    lock->setStaleLockTime(0);
    const QString name = serverName(storePath);
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (lock->tryLock(0))
            return std::unique_ptr<SingleInstance>(new SingleInstance(std::move(lock), listenOn(name)));
        if (lock->error() != QLockFile::LockFailedError) {
            sayError(QStringLiteral("не удалось занять %1").arg(storeLockPath(storePath)));
            return nullptr;
        }
        if (askServer(name, raiseRequest, raiseAnswerMs) == requestTaken) {
            *exitCode = 0;
            return nullptr;
        }
        if (deadline.hasExpired()) {
            sayError(QStringLiteral("данные в %1 заняты другим процессом Lumavere, и он не отвечает").arg(folder));
            return nullptr;
        }
        QThread::msleep(100);
    }
}

SingleInstance::SingleInstance(std::unique_ptr<QLockFile> lock, std::unique_ptr<QLocalServer> server)
    : m_lock(std::move(lock)), m_server(std::move(server))
{
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::answerNewConnections);
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::raiseOnRequest(QWindow *window)
{
    m_window = window;
}

void SingleInstance::answerQueriesWith(QueryAnswerer answerer)
{
    m_answerer = std::move(answerer);
    for (const auto &[asker, line] : std::exchange(m_waitingQueries, {})) {
        if (asker)
            answerQuery(asker, line);
    }
}

std::optional<QByteArray> SingleInstance::ask(const QString &storePath, const QByteArray &request, int waitMs)
{
    return askServer(serverName(storePath), request, waitMs);
}

void SingleInstance::answerNewConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        if (socket->bytesAvailable())
            answer(socket);
    }
}

void SingleInstance::answer(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > longestRequest)
            socket->abort();
        return;
    }
    // One request a connection.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    const QByteArray line = socket->readLine(longestRequest);
    if (line == raiseRequest) {
        // A request during start-up needs nothing more: the window appears in front.
        bringWindowForward();
        socket->write(requestTaken);
        socket->disconnectFromServer();
        return;
    }
    if (!line.endsWith('\n')) {
        socket->disconnectFromServer();
        return;
    }
    if (!m_answerer) {
        // A window still starting answers once it can; the asker waits for it or gives up.
        m_waitingQueries.append({QPointer<QLocalSocket>(socket), line});
        return;
    }
    answerQuery(socket, line);
}

void SingleInstance::answerQuery(QLocalSocket *socket, const QByteArray &line)
{
    // The asker may give up and go before the answer is ready.
    const QPointer<QLocalSocket> asker(socket);
    m_answerer(line).then(this, [asker](const QByteArray &reply) {
        if (!asker)
            return;
        asker->write(reply);
        asker->disconnectFromServer();
    });
}

void SingleInstance::bringWindowForward()
{
    if (!m_window)
        return;
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}
