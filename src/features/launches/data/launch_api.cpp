/*
 * Maps each kind of launch service query to a path, a parameter set and a cache time, and turns
 * the JSON replies into records. List requests go through the list template, which parses the
 * "results" array with the record type's own fromJson; byId parses the reply body itself as one
 * launch. For upcoming, previous and withIds, the request and its address method take path and
 * parameters from the same source. They must stay that way, or the address would no longer name
 * the entry the request uses.
 */
#include "features/launches/data/launch_api.h"

#include "core/network/api_client.h"
#include "core/utils/json_reader.h"

#include <QUrl>

using namespace std::chrono_literals;

namespace {

// Each list's path, shared by its request and by the address that names its cache entry.
const QString kUpcomingPath = QStringLiteral("/2.3.0/launches/upcoming/");
const QString kPreviousPath = QStringLiteral("/2.3.0/launches/previous/");
const QString kLaunchesPath = QStringLiteral("/2.3.0/launches/");

} // namespace

LaunchApi::LaunchApi(ApiClient *api, QString base, QObject *parent)
    : QObject(parent), m_api(api), m_base(std::move(base))
{
}

template<typename T>
QFuture<Paged<T>> LaunchApi::list(const QString &path, const QueryParams &query, std::chrono::milliseconds ttl)
{
    // Passing this as context runs the parsing in this object's thread and ties the continuation
    // to its lifetime.
    return m_api->getJson(m_base + path, query, ttl).then(this, [](const QJsonObject &body) {
        Paged<T> page;
        for (const QJsonObject &record : JsonReader::objList(body, u"results"))
            page.items.append(T::fromJson(record));
        return page;
    });
}

QueryParams LaunchApi::upcomingQuery()
{
    // Any change here alters the address too, so entries cached under the former address are no
    // longer found.
    return {{"limit", 30}, {"mode", "normal"}, {"hide_recent_previous", "true"}};
}

QFuture<Paged<Launch>> LaunchApi::upcoming()
{
    return list<Launch>(kUpcomingPath, upcomingQuery(), 10min);
}

QString LaunchApi::upcomingAddress() const
{
    return ApiClient::requestAddress(m_base + kUpcomingPath, upcomingQuery());
}

QueryParams LaunchApi::previousQuery()
{
    return {{"limit", 30}, {"mode", "normal"}};
}

QFuture<Paged<Launch>> LaunchApi::previous()
{
    return list<Launch>(kPreviousPath, previousQuery(), 30min);
}

QString LaunchApi::previousAddress() const
{
    return ApiClient::requestAddress(m_base + kPreviousPath, previousQuery());
}

QFuture<Paged<Launch>> LaunchApi::search(const QString &query)
{
    // The leading minus asks for descending net, so the latest launches come first.
    return list<Launch>(kLaunchesPath,
                        {{"search", query}, {"limit", 30}, {"mode", "normal"}, {"ordering", "-net"}}, 30min);
}

QFuture<Launch> LaunchApi::byId(const QString &id)
{
    // The id is a UUID from the service; encoding it keeps anything else inside one path segment.
    const QString path = QStringLiteral("/2.3.0/launches/%1/").arg(QString::fromLatin1(QUrl::toPercentEncoding(id)));
    return m_api->getJson(m_base + path, {{"mode", "detailed"}}, 10min).then(this, [](const QJsonObject &body) {
        return Launch::fromJson(body);
    });
}

QueryParams LaunchApi::withIdsQuery(const QStringList &ids)
{
    // The limit equals the number of ids, so one page can hold them all: ids a and b give id "a,b"
    // with limit 2. The order of the ids is part of the address, so the same ids in another order
    // name another entry.
    return {{"id", ids.join(QLatin1Char(','))}, {"limit", ids.size()}, {"mode", "normal"}};
}

QFuture<Paged<Launch>> LaunchApi::withIds(const QStringList &ids)
{
    return list<Launch>(kLaunchesPath, withIdsQuery(ids), 0ms);
}

QString LaunchApi::withIdsAddress(const QStringList &ids) const
{
    return ApiClient::requestAddress(m_base + kLaunchesPath, withIdsQuery(ids));
}

QFuture<Paged<Pad>> LaunchApi::activePads()
{
    return list<Pad>(QStringLiteral("/2.3.0/pads/"),
                     {{"active", "true"}, {"limit", 60}, {"mode", "normal"}, {"ordering", "-total_launch_count"}}, 24h);
}

QFuture<Paged<Agency>> LaunchApi::featuredAgencies()
{
    // Agencies are requested in detailed mode, unlike the other lists, which use normal.
    return list<Agency>(QStringLiteral("/2.3.0/agencies/"),
                        {{"featured", "true"}, {"limit", 40}, {"mode", "detailed"}, {"ordering", "-total_launch_count"}},
                        24h);
}
