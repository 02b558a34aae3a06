#include "core/network/http_client.h"

#include "core/network/http_failure.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QTimer>

#include <memory>

namespace {

HttpFailure::Kind transportKind(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return HttpFailure::Kind::Timeout;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
        return HttpFailure::Kind::Connection;
    default:
        return HttpFailure::Kind::Other;
    }
}

// The promise of one request. A reply destroyed before it finished (the client going away)
// still fails the future instead of leaving it cancelled without a result.
struct PendingReply
{
    QPromise<QByteArray> promise;

    PendingReply() { promise.start(); }
    ~PendingReply()
    {
        if (promise.future().isFinished())
            return;
        promise.setException(std::make_exception_ptr(
            HttpFailure(HttpFailure::Kind::Other, std::nullopt, QStringLiteral("request abandoned"))));
        promise.finish();
    }
};

} // namespace

HttpClient::HttpClient(HttpTimeouts timeouts, QObject *parent) : QObject(parent), m_timeouts(timeouts)
{
}

QFuture<QByteArray> HttpClient::get(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    QNetworkReply *reply = m_network.get(request);

    auto pending = std::make_shared<PendingReply>();
    auto timedOut = std::make_shared<bool>(false);
    watchTimeouts(reply, timedOut);
    auto tooLarge = std::make_shared<bool>(false);
    watchBodySize(reply, tooLarge);

    connect(reply, &QNetworkReply::finished, this, [reply, pending, timedOut, tooLarge] {
        QPromise<QByteArray> *promise = &pending->promise;
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const int code = status.toInt();
        if (*tooLarge) {
            promise->setException(std::make_exception_ptr(
                HttpFailure(HttpFailure::Kind::Other, std::nullopt, QStringLiteral("response body too large"))));
        } else if (status.isValid() && (code < 200 || code > 299)) {
            promise->setException(std::make_exception_ptr(
                HttpFailure(HttpFailure::Kind::Status, code, reply->errorString())));
        } else if (*timedOut) {
            promise->setException(std::make_exception_ptr(
                HttpFailure(HttpFailure::Kind::Timeout, std::nullopt, QStringLiteral("timed out"))));
        } else if (reply->error() != QNetworkReply::NoError) {
            promise->setException(std::make_exception_ptr(
                HttpFailure(transportKind(reply->error()), std::nullopt, reply->errorString())));
        } else {
            promise->addResult(reply->readAll());
        }
        promise->finish();
    });
    return pending->promise.future();
}

void HttpClient::watchTimeouts(QNetworkReply *reply, const std::shared_ptr<bool> &timedOut)
{
    // The timers belong to the reply, so they go away with it.
    const auto expire = [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    };
    auto *silence = new QTimer(reply);
    silence->setSingleShot(true);
    connect(silence, &QTimer::timeout, reply, expire);
    silence->start(m_timeouts.connect);
    const auto receive = m_timeouts.receive;
    connect(reply, &QNetworkReply::requestSent, silence, [silence, receive] { silence->start(receive); });
    connect(reply, &QNetworkReply::readyRead, silence, [silence, receive] { silence->start(receive); });

    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, expire);
    deadline->start(m_timeouts.total);
}

void HttpClient::watchBodySize(QNetworkReply *reply, const std::shared_ptr<bool> &tooLarge) const
{
    // Both the announced length and what has arrived count, so neither a large
    // Content-Length nor a body without one gets past the bound.
    const qint64 bound = m_maxBodyBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge, bound](qint64 received, qint64 total) {
        if (*tooLarge || (received <= bound && total <= bound))
            return;
        *tooLarge = true;
        reply->abort();
    });
}
