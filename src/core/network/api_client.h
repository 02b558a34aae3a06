#pragma once

#include <QFuture>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <chrono>

class ApiException;
class HttpClient;
class HttpFailure;
class JsonCache;

// Query parameters in the order they are sent; a null value leaves its parameter out.
using QueryParams = QList<QPair<QString, QVariant>>;

// GET of a JSON object from either service, through the response cache: a fresh cached
// response answers without a request, a successful response is stored, and any HTTP
// failure falls back to a cached response however old.
class ApiClient : public QObject
{
    Q_OBJECT
public:
    ApiClient(HttpClient *http, JsonCache *cache, QObject *parent = nullptr);

    // Fails with ApiException, or with JsonSyntaxError for a body that is not JSON.
    QFuture<QJsonObject> getJson(const QString &address, const QueryParams &query,
                                 std::chrono::milliseconds timeToLive);

    // The address with its query replaced by `query`, form-encoded in the given order.
    // It is both the request address and the cache key.
    static QString requestAddress(const QString &address, const QueryParams &query);
    // The body as a JSON object; ApiException when it is JSON of another kind.
    static QJsonObject decode(const QString &body);
    static ApiException mapError(const HttpFailure &failure);

signals:
    // The service answered `address` just now with `body` (not a kept copy).
    void fetched(const QString &address, const QJsonObject &body);
    // A request for `address` failed and an older cached copy answered it; `notice` is the
    // console line that says so.
    void servedOlderCopy(const QString &address, const QString &notice);

private:
    HttpClient *m_http;
    JsonCache *m_cache;
};
