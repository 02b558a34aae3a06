#include "network_harness.h"

#include "core/network/api_exception.h"
#include "core/network/http_failure.h"
#include "core/network/json_syntax_error.h"

#include <QJsonArray>
#include <QTest>

using namespace std::chrono_literals;
Q_DECLARE_METATYPE(FakeServices::Fault)
Q_DECLARE_METATYPE(QueryParams)

namespace {

const QString upcomingPath = QStringLiteral("/2.3.0/launches/upcoming/");
const QueryParams upcomingQuery{{"limit", 30}, {"mode", "normal"}, {"hide_recent_previous", "true"}};
const QString upcomingTarget = upcomingPath + "?limit=30&mode=normal&hide_recent_previous=true";

// Timeouts short enough for a test to wait them out. The overall deadline is longer than the
// silence the server may keep, so a trickling answer (a byte every 100 ms) meets only the deadline.
const HttpTimeouts quickTimeouts{500ms, 500ms, 1500ms};

struct Outcome
{
    std::optional<QJsonObject> value;
    std::exception_ptr error;
};

Outcome run(NetworkHarness &net, const QString &path, const QueryParams &query = upcomingQuery,
            std::chrono::milliseconds ttl = 10min)
{
    QFuture<QJsonObject> future = net.api->getJson(net.url(path), query, ttl);
    if (!awaitFuture(future))
        return {std::nullopt, std::make_exception_ptr(std::runtime_error("request never finished"))};
    if (std::exception_ptr error = failureOf(future))
        return {std::nullopt, error};
    return {future.result(), nullptr};
}

std::optional<ApiException> apiFailure(const Outcome &outcome)
{
    try {
        if (outcome.error)
            std::rethrow_exception(outcome.error);
    } catch (const ApiException &e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

QString storedEntry(NetworkHarness &net, const QString &target)
{
    return net.prefs->getString(JsonCache::keyFor(net.url(target))).value_or(QString());
}

} // namespace

class ApiClientTest : public QObject
{
    Q_OBJECT

private slots:
    void freshEntryAnswersWithoutRequest()
    {
        NetworkHarness net;
        const Outcome first = run(net, upcomingPath);
        QVERIFY(first.value);
        QCOMPARE(first.value->value("results").toArray().size(), 10);
        QCOMPARE(net.services.requestTargets(), QStringList{upcomingTarget});

        net.now = net.now.addSecs(9 * 60);
        const Outcome second = run(net, upcomingPath);
        QVERIFY(second.value);
        QCOMPARE(*second.value, *first.value);
        QCOMPARE(net.services.requestCount(), 1);
    }

    void anotherParameterOrderIsAnotherCacheKey()
    {
        NetworkHarness net;
        QVERIFY(run(net, upcomingPath, {{"limit", 30}, {"mode", "normal"}}).value);
        QVERIFY(run(net, upcomingPath, {{"mode", "normal"}, {"limit", 30}}).value);
        QCOMPARE(net.services.requestTargets(),
                 QStringList({upcomingPath + "?limit=30&mode=normal", upcomingPath + "?mode=normal&limit=30"}));
        QCOMPARE(net.cache->entryCount(), 2);
    }

    void requestAddressIsFormEncodedInOrder_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QueryParams>("query");
        QTest::addColumn<QString>("expected");
        QTest::newRow("numbers and booleans") << "https://h.example/2.3.0/pads/"
            << QueryParams{{"active", true}, {"limit", 60}} << "https://h.example/2.3.0/pads/?active=true&limit=60";
        QTest::newRow("null is left out") << "https://h.example/p/"
            << QueryParams{{"a", QVariant()}, {"b", "x"}, {"c", QVariant::fromValue(nullptr)}}
            << "https://h.example/p/?b=x";
        QTest::newRow("space and unreserved") << "https://h.example/v4/articles/"
            << QueryParams{{"search", "Starlink Group 6-12 a.b_c~"}, {"limit", 10}}
            << "https://h.example/v4/articles/?search=Starlink+Group+6-12+a.b_c~&limit=10";
        QTest::newRow("reserved characters") << "https://h.example/p/"
            << QueryParams{{"q", "a&b=c/d+e?f#g%"}} << "https://h.example/p/?q=a%26b%3Dc%2Fd%2Be%3Ff%23g%25";
        QTest::newRow("non-ASCII") << "https://h.example/p/" << QueryParams{{"q", "Союз"}}
            << "https://h.example/p/?q=%D0%A1%D0%BE%D1%8E%D0%B7";
        QTest::newRow("query of the address replaced") << "https://h.example/p/?old=1"
            << QueryParams{{"new", 2}} << "https://h.example/p/?new=2";
    }

    void requestAddressIsFormEncodedInOrder()
    {
        QFETCH(QString, address);
        QFETCH(QueryParams, query);
        QFETCH(QString, expected);
        QCOMPARE(ApiClient::requestAddress(address, query), expected);
    }

    void encodedAddressReachesTheServerUnchanged()
    {
        NetworkHarness net;
        run(net, "/v4/articles/", {{"search", "Союз МС-27 & co/"}, {"limit", 20}});
        QCOMPARE(net.services.requestTargets(),
                 QStringList{"/v4/articles/?search=%D0%A1%D0%BE%D1%8E%D0%B7+%D0%9C%D0%A1-27+%26+co%2F&limit=20"});
    }

    void freshnessBoundary_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<int>("requests");
        QTest::newRow("599.999 s is fresh") << qint64(599999) << 1;
        QTest::newRow("600 s is stale") << qint64(600000) << 2;
    }

    void freshnessBoundary()
    {
        QFETCH(qint64, ageMs);
        QFETCH(int, requests);
        NetworkHarness net;
        QVERIFY(run(net, upcomingPath, upcomingQuery, 600s).value);
        net.now = net.now.addMSecs(ageMs);
        QVERIFY(run(net, upcomingPath, upcomingQuery, 600s).value);
        QCOMPARE(net.services.requestCount(), requests);
    }

    void staleEntryIsServedOnEveryHttpFailure_data()
    {
        QTest::addColumn<FakeServices::Fault>("fault");
        QTest::addColumn<QString>("kind");
        QTest::newRow("503") << FakeServices::Fault::Unavailable << "HTTP 503";
        QTest::newRow("404") << FakeServices::Fault::NotFound << "HTTP 404";
        QTest::newRow("429") << FakeServices::Fault::RateLimited << "HTTP 429";
        QTest::newRow("no answer") << FakeServices::Fault::NoAnswer << "таймаут";
        QTest::newRow("trickle") << FakeServices::Fault::Trickle << "таймаут";
        QTest::newRow("refused") << FakeServices::Fault::ConnectionRefused << "нет соединения";
    }

    void staleEntryIsServedOnEveryHttpFailure()
    {
        QFETCH(FakeServices::Fault, fault);
        QFETCH(QString, kind);
        NetworkHarness net(quickTimeouts);
        const Outcome first = run(net, upcomingPath);
        QVERIFY(first.value);
        const QString stored = storedEntry(net, upcomingTarget);

        net.now = net.now.addDays(7);
        net.services.setFault(fault);
        QTest::ignoreMessage(QtInfoMsg,
                             qPrintable(QStringLiteral("Lumavere: сеть недоступна, отдаём кэш для %1 (%2)")
                                            .arg(net.url(upcomingTarget), kind)));
        const Outcome stale = run(net, upcomingPath);
        QVERIFY(stale.value);
        QCOMPARE(*stale.value, *first.value);
        QCOMPARE(storedEntry(net, upcomingTarget), stored);
    }

    void failureWithoutCacheIsMapped_data()
    {
        QTest::addColumn<FakeServices::Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status"); // -1: none
        QTest::newRow("429") << FakeServices::Fault::RateLimited
            << "Лимит запросов к Launch Library исчерпан. Попробуйте через несколько минут." << 429;
        QTest::newRow("503") << FakeServices::Fault::Unavailable << "Сервер временно недоступен (503)" << 503;
        QTest::newRow("404") << FakeServices::Fault::NotFound << "Ошибка запроса (404)" << 404;
        QTest::newRow("no answer") << FakeServices::Fault::NoAnswer << "Превышено время ожидания ответа" << -1;
        QTest::newRow("trickle") << FakeServices::Fault::Trickle << "Превышено время ожидания ответа" << -1;
        QTest::newRow("refused") << FakeServices::Fault::ConnectionRefused << "Нет соединения с интернетом" << -1;
        QTest::newRow("truncated body") << FakeServices::Fault::TruncatedBody << "Нет соединения с интернетом" << -1;
        QTest::newRow("JSON list") << FakeServices::Fault::JsonList << "Неожиданный формат ответа сервера" << -1;
    }

    void failureWithoutCacheIsMapped()
    {
        QFETCH(FakeServices::Fault, fault);
        QFETCH(QString, message);
        QFETCH(int, status);
        NetworkHarness net(quickTimeouts);
        net.services.setFault(fault);
        const auto failure = apiFailure(run(net, upcomingPath));
        QVERIFY(failure);
        QCOMPARE(failure->message(), message);
        QCOMPARE(failure->statusCode(), status < 0 ? std::nullopt : std::optional<int>(status));
        QCOMPARE(failure->isRateLimited(), status == 429);
        QCOMPARE(net.cache->entryCount(), 0);
    }

    void slowAnswerWithinTheTimeoutArrives()
    {
        NetworkHarness net(HttpTimeouts{2s, 2s});
        net.services.setSlowDelayMs(300);
        net.services.setFault(FakeServices::Fault::Slow);
        QVERIFY(run(net, upcomingPath).value);
    }

    // A body past the bound is dropped like one that could not be read: the older copy answers
    // when there is one, the generic failure when there is none, and nothing is stored.
    void oversizedBodyFailsAsUnreadable()
    {
        NetworkHarness net;
        QVERIFY(run(net, upcomingPath).value);
        const QString stored = storedEntry(net, upcomingTarget);
        net.http->setMaxBodyBytes(1000);
        net.now = net.now.addDays(1);

        QTest::ignoreMessage(QtInfoMsg,
                             qPrintable(QStringLiteral("Lumavere: сеть недоступна, отдаём кэш для %1 (%2)")
                                            .arg(net.url(upcomingTarget), "ошибка: response body too large")));
        QVERIFY(run(net, upcomingPath).value);
        QCOMPARE(storedEntry(net, upcomingTarget), stored);

        const QString previousPath = QStringLiteral("/2.3.0/launches/previous/");
        const auto failure = apiFailure(run(net, previousPath));
        QVERIFY(failure);
        QCOMPARE(failure->message(), QStringLiteral("Не удалось загрузить данные"));
        QCOMPARE(net.cache->entryCount(), 1);
    }

    void undecodableBodyFailsWithoutStaleFallbackAndKeepsTheCache_data()
    {
        QTest::addColumn<FakeServices::Fault>("fault");
        QTest::addColumn<bool>("syntaxError");
        QTest::newRow("not JSON") << FakeServices::Fault::NotJson << true;
        QTest::newRow("JSON list") << FakeServices::Fault::JsonList << false;
    }

    void undecodableBodyFailsWithoutStaleFallbackAndKeepsTheCache()
    {
        QFETCH(FakeServices::Fault, fault);
        QFETCH(bool, syntaxError);
        NetworkHarness net;
        QVERIFY(run(net, upcomingPath).value);
        const QString stored = storedEntry(net, upcomingTarget);
        net.now = net.now.addDays(1);
        net.services.setFault(fault);

        const Outcome outcome = run(net, upcomingPath);
        QVERIFY(outcome.error);
        if (syntaxError) {
            QVERIFY_THROWS_EXCEPTION(JsonSyntaxError, std::rethrow_exception(outcome.error));
        } else {
            QCOMPARE(apiFailure(outcome)->message(), QStringLiteral("Неожиданный формат ответа сервера"));
        }
        QCOMPARE(storedEntry(net, upcomingTarget), stored);
    }

    void decode_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("outcome"); // object, unexpected, syntax
        QTest::newRow("object") << R"({"results":[]})" << "object";
        QTest::newRow("list") << "[]" << "unexpected";
        QTest::newRow("number") << "42" << "unexpected";
        QTest::newRow("text") << R"("x")" << "unexpected";
        QTest::newRow("null") << "null" << "unexpected";
        QTest::newRow("empty body") << "" << "syntax";
        QTest::newRow("cut short") << R"({"results":[)" << "syntax";
        QTest::newRow("two values") << "1,2" << "syntax";
    }

    void decode()
    {
        QFETCH(QString, body);
        QFETCH(QString, outcome);
        try {
            ApiClient::decode(body);
            QCOMPARE(QStringLiteral("object"), outcome);
        } catch (const ApiException &e) {
            QCOMPARE(QStringLiteral("unexpected"), outcome);
            QCOMPARE(e.message(), QStringLiteral("Неожиданный формат ответа сервера"));
            QCOMPARE(e.statusCode(), std::nullopt);
        } catch (const JsonSyntaxError &) {
            QCOMPARE(QStringLiteral("syntax"), outcome);
        }
    }

    void mapError_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status"); // -1: none
        QTest::addColumn<QString>("text");
        using K = HttpFailure::Kind;
        QTest::newRow("429") << int(K::Status) << 429
            << "ApiException(429): Лимит запросов к Launch Library исчерпан. Попробуйте через несколько минут.";
        QTest::newRow("500") << int(K::Status) << 500 << "ApiException(500): Сервер временно недоступен (500)";
        QTest::newRow("502") << int(K::Status) << 502 << "ApiException(502): Сервер временно недоступен (502)";
        QTest::newRow("499") << int(K::Status) << 499 << "ApiException(499): Ошибка запроса (499)";
        QTest::newRow("301") << int(K::Status) << 301 << "ApiException(301): Ошибка запроса (301)";
        QTest::newRow("timeout") << int(K::Timeout) << -1 << "ApiException(null): Превышено время ожидания ответа";
        QTest::newRow("connection") << int(K::Connection) << -1 << "ApiException(null): Нет соединения с интернетом";
        QTest::newRow("other") << int(K::Other) << -1 << "ApiException(null): Не удалось загрузить данные";
    }

    void mapError()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, text);
        const ApiException e = ApiClient::mapError(HttpFailure(
            HttpFailure::Kind(kind), status < 0 ? std::nullopt : std::optional<int>(status), QString()));
        QCOMPARE(e.toString(), text);
        QCOMPARE(e.isRateLimited(), status == 429);
    }
};

QTEST_GUILESS_MAIN(ApiClientTest)
#include "tst_api_client.moc"
