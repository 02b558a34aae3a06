#pragma once

#include <QByteArray>
#include <QFuture>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkReply;

struct HttpTimeouts
{
    // From the start of the request until it has been sent on an open connection.
    std::chrono::milliseconds connect{15000};
    // Longest silence of the server once the request is sent.
    std::chrono::milliseconds receive{30000};
    // From the start of the request until the whole answer is in, however steadily it trickles.
    std::chrono::milliseconds total{60000};
};

// GET requests for JSON documents over QNetworkAccessManager. TLS certificates are
// always verified. The future gives the body of a 2xx response and fails with
// HttpFailure otherwise; it finishes on the thread that owns the client.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    // The largest body taken in: the services' longest pages are a few hundred kilobytes, so
    // anything near this bound is broken or hostile and would only fill memory.
    static constexpr qint64 defaultMaxBodyBytes = 32 * 1024 * 1024;

    explicit HttpClient(HttpTimeouts timeouts = {}, QObject *parent = nullptr);

    QFuture<QByteArray> get(const QUrl &url);

    // A body announced or received past `bytes` is dropped at once and fails the request
    // as an unreadable answer (HttpFailure::Kind::Other).
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }

private:
    void watchTimeouts(QNetworkReply *reply, const std::shared_ptr<bool> &timedOut);
    void watchBodySize(QNetworkReply *reply, const std::shared_ptr<bool> &tooLarge) const;

    QNetworkAccessManager m_network;
    HttpTimeouts m_timeouts;
    qint64 m_maxBodyBytes = defaultMaxBodyBytes;
};
