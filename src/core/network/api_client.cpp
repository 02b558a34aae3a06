#include "core/network/api_client.h"

#include "core/network/api_exception.h"
#include "core/network/http_client.h"
#include "core/network/http_failure.h"
#include "core/network/json_cache.h"
#include "core/network/json_syntax_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPromise>
#include <QtDebug>

namespace {

// application/x-www-form-urlencoded: unreserved ASCII as is, space as '+', the rest %XX.
QByteArray formEncode(const QString &text)
{
    return text.toUtf8().toPercentEncoding(QByteArray(" ")).replace(' ', '+');
}

QFuture<QJsonObject> decodedNow(const QString &body)
{
    QPromise<QJsonObject> promise;
    promise.start();
    try {
        promise.addResult(ApiClient::decode(body));
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
    return promise.future();
}

} // namespace

ApiClient::ApiClient(HttpClient *http, JsonCache *cache, QObject *parent)
    : QObject(parent), m_http(http), m_cache(cache)
{
}

QString ApiClient::requestAddress(const QString &address, const QueryParams &query)
{
    QByteArray encoded;
    for (const auto &[name, value] : query) {
        if (value.isNull())
            continue;
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += formEncode(name) + '=' + formEncode(value.toString());
    }
    const QUrl url(address);
    QString text = url.toString(QUrl::FullyEncoded | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!encoded.isEmpty())
        text += u'?' + QString::fromLatin1(encoded);
    return text;
}

QJsonObject ApiClient::decode(const QString &body)
{
    const QByteArray bytes = body.toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (document.isObject())
        return document.object();
    const ApiException unexpected(QStringLiteral("Неожиданный формат ответа сервера"));
    if (document.isArray())
        throw unexpected;
    // QJsonDocument refuses a lone number, text or null; inside a list they parse.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + bytes + ']');
    if (wrapped.isArray() && wrapped.array().size() == 1)
        throw unexpected;
    throw JsonSyntaxError(QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
}

ApiException ApiClient::mapError(const HttpFailure &failure)
{
    if (const auto status = failure.status()) {
        if (*status == 429)
            return ApiException(
                QStringLiteral("Лимит запросов к Launch Library исчерпан. Попробуйте через несколько минут."), 429);
        if (*status >= 500)
            return ApiException(QStringLiteral("Сервер временно недоступен (%1)").arg(*status), *status);
        return ApiException(QStringLiteral("Ошибка запроса (%1)").arg(*status), *status);
    }
    switch (failure.kind()) {
    case HttpFailure::Kind::Timeout:
        return ApiException(QStringLiteral("Превышено время ожидания ответа"));
    case HttpFailure::Kind::Connection:
        return ApiException(QStringLiteral("Нет соединения с интернетом"));
    default:
        return ApiException(QStringLiteral("Не удалось загрузить данные"));
    }
}

QFuture<QJsonObject> ApiClient::getJson(const QString &address, const QueryParams &query,
                                        std::chrono::milliseconds timeToLive)
{
    const QString key = requestAddress(address, query);
    const std::optional<CacheEntry> cached = m_cache->read(key);
    if (cached && cached->isFresh(timeToLive, m_cache->now()))
        return decodedNow(cached->body);

    return m_http->get(QUrl::fromEncoded(key.toLatin1(), QUrl::StrictMode))
        .then(this,
              [this, key](const QByteArray &raw) {
                  const QString body = QString::fromUtf8(raw);
                  const QJsonObject decoded = decode(body); // nothing is stored when this fails
                  emit fetched(key, decoded);
                  return m_cache->write(key, body).then(this, [decoded] { return decoded; });
              })
        .unwrap()
        .onFailed(this, [this, key, cached](const HttpFailure &failure) {
            if (!cached)
                throw mapError(failure);
            const QString notice =
                QStringLiteral("Lumavere: сеть недоступна, отдаём кэш для %1 (%2)").arg(key, failure.kindName());
            qInfo().noquote() << notice;
            emit servedOlderCopy(key, notice);
            return decode(cached->body);
        });
}
