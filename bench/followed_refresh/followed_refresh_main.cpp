// The checks of followed launches while no window runs, over a simulated week: the timer fires
// as its schedule says, each firing runs the real check (cadence, one request of the id filter,
// the newer values kept) against the local service double on a clock the benchmark moves.
// Three launches are followed; the first slips twice. Prints the requests made, the most in
// any hour against the hourly budget, and when each slip became known against the reminder
// time it would have spoiled.
//   bench_followed_refresh [--days N]      (default 7)
#include "await_future.h"
#include "fake_reminder_facility.h"
#include "fake_services.h"
#include "fixture_json.h"

#include "app/console/followed_refresh.h"
#include "app/startup_scope.h"
#include "core/network/network_providers.h"
#include "features/subscriptions/data/refresh_cadence.h"
#include "features/subscriptions/providers/subscriptions_store.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QMap>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int hourlyBudget = 15;
constexpr int leadMinutes = 10;

struct Slip
{
    qint64 atMinute; // when the service learns of it, minutes into the week
    qint64 bySeconds;
};

// The next instant after `after` at which the timer of `schedule` fires.
QDateTime nextFiring(const RefreshSchedule &schedule, const QDateTime &after)
{
    const qint64 step = qint64(schedule.everyHours) * 3600;
    QDateTime next = QDateTime::fromSecsSinceEpoch((after.toSecsSinceEpoch() / step + 1) * step, Qt::UTC);
    if (schedule.alsoAt.isValid() && schedule.alsoAt > after && schedule.alsoAt < next)
        next = schedule.alsoAt;
    return next;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype daysAt = arguments.indexOf(QStringLiteral("--days"));
    const int days = daysAt >= 0 ? arguments.value(daysAt + 1).toInt() : 7;

    FakeServices services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
    if (!services.start())
        qFatal("the service double does not listen");
    QTemporaryDir storeDir;
    QString error;
    PrefsStore *store = PrefsStore::open(storeDir.filePath(QStringLiteral("prefs.sqlite3")), &error).release();
    if (!store)
        qFatal("preferences store: %s", qPrintable(error));

    // The week starts on the hour; the launches lie 30, 80 and 140 hours ahead.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() / 3600 * 3600 + 3600, Qt::UTC);
    QDateTime now = start;
    ProviderScope scope;
    auto facility = std::make_shared<FakeReminderFacility>();
    injectStartupServices(scope, store, new NotificationService(facility));
    scope.overrideWith(serviceConfigProvider, new ServiceConfig(services.baseUrl(), services.baseUrl()));
    scope.overrideWith(jsonCacheProvider, new JsonCache(store, [&now] { return now; }));
    keepFollowedLaunchesTrue(scope);
    SubscriptionsStore *subscriptions = scope.read(subscriptionsProvider);
    awaitFuture(scope.read(settingsProvider)->setLeadMinutes(leadMinutes));

    const QJsonArray recorded = fixtureObject(QStringLiteral("ll2/upcoming_normal_page1.json")).value(u"results").toArray();
    QList<QString> ids;
    QMap<QString, QDateTime> nets;
    const int hoursAhead[] = {30, 80, 140};
    for (int i = 0; i < 3; ++i) {
        QJsonObject json = recorded.at(i).toObject();
        const QString id = json.value(u"id").toString();
        nets.insert(id, start.addSecs(hoursAhead[i] * 3600LL));
        json.insert(u"net", nets.value(id).toString(Qt::ISODate));
        services.changeLaunch(id, {nets.value(id), std::nullopt});
        awaitFuture(subscriptions->toggleLaunch(Launch::fromJson(json)));
        ids << id;
    }
    const QString slipping = ids.first();
    // A day's slip announced 9 h 50 min before lift-off, then six more hours announced 2 h 35 min
    // before the new time.
    QList<Slip> slips{{20 * 60 + 10, 24 * 3600}, {51 * 60 + 25, 6 * 3600}};
    QList<QDateTime> slipAnnounced;
    QList<QDateTime> slipKnown;
    QList<QDateTime> spoiledReminder;

    services.resetCounts();
    QMap<qint64, int> perHour;
    int runs = 0;
    const QDateTime end = start.addDays(days);
    for (;;) {
        const RefreshSchedule schedule = RefreshCadence::schedule(subscriptions->value().launches, now);
        if (!schedule.active)
            break;
        const QDateTime firing = nextFiring(schedule, now);
        if (firing >= end)
            break;
        now = firing;
        while (!slips.isEmpty() && start.addSecs(slips.first().atMinute * 60) <= now) {
            spoiledReminder << nets.value(slipping).addSecs(-60 * leadMinutes);
            nets[slipping] = nets.value(slipping).addSecs(slips.first().bySeconds);
            services.changeLaunch(slipping, {nets.value(slipping), std::nullopt});
            slipAnnounced << start.addSecs(slips.takeFirst().atMinute * 60);
        }
        const int before = services.requestCount();
        awaitFuture(refreshFollowedLaunches(scope, &app), 40000);
        ++runs;
        perHour[now.toSecsSinceEpoch() / 3600] += services.requestCount() - before;
        if (slipKnown.size() < slipAnnounced.size() && subscriptions->value().launches.first().net == nets.value(slipping))
            slipKnown << now;
    }

    int total = 0;
    int busiest = 0;
    for (int made : perHour) {
        total += made;
        busiest = std::max(busiest, made);
    }
    std::printf("Checks of 3 followed launches over %d days, no window (budget %d requests an hour)\n", days, hourlyBudget);
    std::printf("  %-44s %4d\n", "timer runs", runs);
    std::printf("  %-44s %4d\n", "requests in all", total);
    std::printf("  %-44s %4d\n", "most requests in one hour", busiest);
    std::printf("  ratio of the busiest hour to the budget: %.2f\n", double(busiest) / hourlyBudget);
    std::printf("  share of the budget of those days used: %.4f\n", double(total) / (hourlyBudget * 24.0 * days));
    for (qsizetype i = 0; i < slipAnnounced.size(); ++i) {
        const QDateTime known = slipKnown.value(i);
        std::printf("  slip %lld announced at +%s: known %s, %s its old reminder time\n", (long long)(i + 1),
                    qPrintable(QStringLiteral("%1h%2m").arg(start.secsTo(slipAnnounced[i]) / 3600).arg(start.secsTo(slipAnnounced[i]) / 60 % 60)),
                    known.isValid() ? qPrintable(QStringLiteral("%1 min later").arg(slipAnnounced[i].secsTo(known) / 60))
                                    : "never",
                    known.isValid() && known < spoiledReminder[i] ? "before" : "NOT before");
    }
    std::printf("  reminder of the slipping launch now at %s (lift-off %s)\n",
                qPrintable(facility->pending.value(NotificationService::idFor(slipping)).at.toString(Qt::ISODate)),
                qPrintable(nets.value(slipping).toString(Qt::ISODate)));
    return busiest <= 1 ? 0 : 1;
}
