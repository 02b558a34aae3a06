// Runs the real binary the way a terminal or a status bar does: --next and --export-ics,
// against the local service double, with and without a window holding the store.

#include "aged_cache.h"
#include "fake_services.h"
#include "fixture_json.h"
#include "private_session_bus.h"

#include "core/network/json_cache.h"
#include "core/storage/prefs_store.h"
#include "core/storage/store_lock_path.h"
#include "features/notifications/providers/notification_service.h"
#include "features/notifications/data/reminder_units.h"
#include "features/settings/data/settings_state.h"
#include "features/subscriptions/providers/subscriptions_store.h"
#include "features/subscriptions/data/subscriptions_state.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString upcomingPath = QStringLiteral("/2.3.0/launches/upcoming/");

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Recorded launches with their NETs moved: the first an hour ago, the others in the coming days.
QByteArray upcomingBody(bool anyAhead = true)
{
    QJsonObject page = fixtureObject(QStringLiteral("ll2/upcoming_normal_page1.json"));
    QJsonArray results = page.value(u"results").toArray();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (qsizetype i = 0; i < results.size(); ++i) {
        const QDateTime net = i == 0 || !anyAhead ? now.addSecs(-3600 * (i + 1)) : now.addDays(i + 1);
        QJsonObject launch = results[i].toObject();
        launch.insert(u"net", net.toString(Qt::ISODate));
        results[i] = launch;
    }
    page.insert(u"results", results);
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray("absent");
}
} // namespace

class TestConsole : public QObject
{
    Q_OBJECT

    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
    std::unique_ptr<QTemporaryDir> m_home;
    // The session's runtime folder, where a window listens.
    std::unique_ptr<QTemporaryDir> m_runtime;
    // What the service double answers for the upcoming list in this test.
    QByteArray m_upcoming;

    QString storePath() const { return m_home->filePath(QStringLiteral("Lumavere/prefs.sqlite3")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_home->path());
        // Reminder and check timers, where a user service manager runs, go to the test's folder.
        env.insert("XDG_CONFIG_HOME", m_home->filePath(QStringLiteral("config")));
        env.insert("XDG_RUNTIME_DIR", m_runtime->path());
        env.insert("TZ", "Europe/Moscow");
        // No display of any kind: a console run must not need one.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        return env;
    }

    Run run(const QStringList &arguments, const QProcessEnvironment &extra = {}) const
    {
        QProcess app;
        QProcessEnvironment env = environment();
        for (const QString &name : extra.keys())
            env.insert(name, extra.value(name));
        app.setProcessEnvironment(env);
        app.start(LUMAVERE_APP_PATH, arguments);
        Run result;
        // The service double lives in this process: keep its event loop turning meanwhile.
        QDeadlineTimer deadline(45000);
        while (app.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(10);
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished();
            return result;
        }
        result.exitCode = app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -2;
        result.out = QString::fromUtf8(app.readAllStandardOutput());
        result.err = QString::fromUtf8(app.readAllStandardError());
        return result;
    }

    Run next(const QStringList &extra = {}) const
    {
        return run(QStringList{"--next", "--launch-api", m_services.baseUrl()} + extra);
    }

    // A real window on the same data, rendering off screen, once it listens for runs and has
    // kept the upcoming list it asked the service for.
    std::unique_ptr<QProcess> startWindow(const QString &launchApi) const
    {
        auto window = std::make_unique<QProcess>();
        QProcessEnvironment env = environment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        window->setProcessEnvironment(env);
        window->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window->start(LUMAVERE_APP_PATH, {"--launch-api", launchApi, "--news-api", m_services.baseUrl()});
        window->waitForStarted();
        QDeadlineTimer deadline(60000);
        while (!(listening() && keptUpcomingList()) && window->state() == QProcess::Running && !deadline.hasExpired())
            QTest::qWait(50);
        return window;
    }

    // The window's local socket exists once it listens.
    bool listening() const
    {
        return !QDir(m_runtime->path()).entryList({QStringLiteral("lumavere-*")}, QDir::System).isEmpty();
    }

    bool keptUpcomingList() const
    {
        QString error;
        const auto store = PrefsStore::openReadOnly(storePath(), &error);
        return store && !store->keys().filter(upcomingPath).isEmpty();
    }

    static void stop(QProcess &window)
    {
        window.kill();
        window.waitForFinished();
    }

    int upcomingRequests() const { return int(m_services.requestTargets().filter(upcomingPath).size()); }

    // Changes the store as a window would have left it.
    void seedStore(const std::function<void(PrefsStore &)> &change) const
    {
        QString error;
        auto store = PrefsStore::open(storePath(), &error);
        QVERIFY2(store, qPrintable(error));
        change(*store);
        store->flush();
    }

    static QString expectedTitle()
    {
        // The second recorded launch, the first one still ahead.
        return QStringLiteral("SpaceX — Starlink Group 6-88");
    }

    int idFilterRequests() const
    {
        return int(std::count_if(m_services.receivedRequests().cbegin(), m_services.receivedRequests().cend(),
                                 [](const FakeServices::ReceivedRequest &request) { return !request.values("id").isEmpty(); }));
    }

    Run refreshFollowed() const { return run({"--refresh-followed", "--launch-api", m_services.baseUrl()}); }

    QList<SubscribedLaunch> storedFollowed() const
    {
        QString error;
        const auto store = PrefsStore::openReadOnly(storePath(), &error);
        return SubscriptionsState::decode(store->getString(SubscriptionsStore::storageKey).value_or(QString())).launches;
    }

    // Follows the second and third launches of the upcoming list as they are now, and one the
    // service no longer knows.
    QList<SubscribedLaunch> followSeeded() const
    {
        const QJsonArray results = QJsonDocument::fromJson(m_upcoming).object().value("results").toArray();
        QList<SubscribedLaunch> followed;
        for (int i : {1, 2})
            followed << SubscribedLaunch::fromLaunch(Launch::fromJson(results[i].toObject()));
        followed << SubscribedLaunch{QStringLiteral("missing-launch"), QStringLiteral("Gone"),
                                     QDateTime::currentDateTimeUtc().addDays(3), {}, {}};
        seedStore([&](PrefsStore &store) {
            store.setString(SubscriptionsStore::storageKey, SubscriptionsState{followed, {}, {}}.encode());
        });
        return storedFollowed();
    }

    // Ages every kept answer past its freshness period.
    void ageKeptAnswers(qint64 hours = 1) const
    {
        seedStore([hours](PrefsStore &store) { ageCachedAnswers(store, hours); });
    }

private slots:
    void initTestCase() { QVERIFY(m_services.start()); }

    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        m_runtime = std::make_unique<QTemporaryDir>();
        m_services.clearResponses();
        m_services.setFault(FakeServices::Fault::None);
        m_services.setIdFilterHonoured(true);
        m_upcoming = upcomingBody();
        m_services.setResponse(upcomingPath, m_upcoming);
        m_services.resetCounts();
    }

    // A status bar calling every minute: the first run asks the service and keeps the answer,
    // the next runs within the freshness period answer from it.
    void helpAndVersionPrintTheirTextAndNothingElse_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--help") << "--help" << "--launch-api";
        QTest::newRow("-h") << "-h" << "--export-ics";
        QTest::newRow("--version") << "--version" << "Lumavere ";
        QTest::newRow("-v") << "-v" << "Lumavere ";
    }

    // Also in a session that has no runtime folder, where the platform's set-up would warn.
    void helpAndVersionPrintTheirTextAndNothingElse()
    {
        QFETCH(QString, option);
        QFETCH(QString, expected);
        QProcess app;
        QProcessEnvironment env = environment();
        env.remove("XDG_RUNTIME_DIR");
        app.setProcessEnvironment(env);
        app.start(LUMAVERE_APP_PATH, {option});
        QVERIFY(app.waitForFinished(20000));
        QCOMPARE(app.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(app.readAllStandardError()), QString());
        QVERIFY(QString::fromUtf8(app.readAllStandardOutput()).contains(expected));
    }

    void nextPrintsOneLineAndAsksTheServiceOncePerFreshnessPeriod()
    {
        const QRegularExpression line(QStringLiteral("^%1 \\| \\d{1,2} \\S+ \\d{4} • \\d\\d:\\d\\d \\(UTC\\+3\\) \\| "
                                                     "T-\\d+д \\d\\d:\\d\\d:\\d\\d\\n$")
                                          .arg(QRegularExpression::escape(expectedTitle())));
        for (int i = 0; i < 3; ++i) {
            const Run result = next();
            QCOMPARE(result.exitCode, 0);
            QVERIFY2(line.match(result.out).hasMatch(), qPrintable(result.out + result.err));
        }
        QCOMPARE(upcomingRequests(), 1);
        QCOMPARE(m_services.requestCount(), 1);
    }

    void jsonListsTheNextFiveInTheStoredTimeZone()
    {
        seedStore([](PrefsStore &store) { store.setBool(SettingsKeys::useUtc, true); });
        const Run result = next({"--json"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains("\n    "), qPrintable(result.out)); // indented
        const QJsonArray launches =
            QJsonDocument::fromJson(result.out.toUtf8()).object().value("launches").toArray();
        QCOMPARE(launches.size(), 5);
        const QJsonObject first = launches.first().toObject();
        QCOMPARE(first.value("title").toString(), expectedTitle());
        QVERIFY(first.value("dateTime").toString().endsWith(QStringLiteral(" (UTC)")));
        QVERIFY(first.value("countdown").toString().startsWith(QStringLiteral("T-1д ")));
        QVERIFY(QDateTime::fromString(first.value("net").toString(), Qt::ISODate).isValid());
        QVERIFY(first.value("net").toString().endsWith('Z'));
        QCOMPARE(first.value("place").toString(), QStringLiteral("Cape Canaveral SFS, FL"));
        QVERIFY(!first.value("id").toString().isEmpty());
    }

    void nothingAheadIsNoFailure()
    {
        m_services.setResponse(upcomingPath, upcomingBody(false));
        const Run result = next();
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QStringLiteral("Нет предстоящих запусков\n"));
    }

    void serviceFailureWithoutCacheIsOneLineAndStatusOne()
    {
        m_services.setFault(FakeServices::Fault::Unavailable);
        const Run result = next();
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.split('\n').contains(QStringLiteral("Lumavere: Сервер временно недоступен (503)")),
                 qPrintable(result.err));
    }

    void staleCacheAnswersWhenTheServiceFails()
    {
        QCOMPARE(next().exitCode, 0);
        ageKeptAnswers();
        m_services.setFault(FakeServices::Fault::Unavailable);
        const Run result = next();
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith(expectedTitle() + " | "), qPrintable(result.out + result.err));
        QVERIFY2(result.err.contains(QStringLiteral("отдаём кэш")), qPrintable(result.err));
        QCOMPARE(upcomingRequests(), 2);
    }

    // A running window answers for the runs beside it from the list it already keeps: a status
    // bar polling every minute costs the service nothing more than the window alone.
    void runsBesideARunningWindowAskTheWindow()
    {
        seedStore([](PrefsStore &store) { store.setBool(SettingsKeys::useUtc, true); });
        const auto window = startWindow(m_services.baseUrl());
        QVERIFY(keptUpcomingList());
        QCOMPARE(upcomingRequests(), 1);

        for (int i = 0; i < 3; ++i) {
            const Run result = next();
            QCOMPARE(result.exitCode, 0);
            QVERIFY2(result.out.startsWith(expectedTitle() + " | ") && result.out.contains(QStringLiteral(" (UTC) | T-")),
                     qPrintable(result.out + result.err));
        }
        const Run json = next({"--json"});
        QCOMPARE(json.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).object().value("launches").toArray().size(), 5);
        QCOMPARE(upcomingRequests(), 1);
        QCOMPARE(window->state(), QProcess::Running);
        stop(*window);
    }

    // A window answering from an older copy because the service fails: the run that asked says
    // so on its own error stream, as it would have answering by itself. The run may ask while
    // the window is still starting; it gets its answer all the same.
    void aWindowAnsweringFromAnOlderCopySaysSoThroughTheRun()
    {
        QCOMPARE(next().exitCode, 0);
        ageKeptAnswers();
        m_services.setFault(FakeServices::Fault::Unavailable);
        const auto window = startWindow(m_services.baseUrl());
        // Only the window's memory keeps the copy now: a run answering by itself would fail.
        seedStore([](PrefsStore &store) {
            for (const QString &key : store.keys().filter(upcomingPath))
                store.remove(key);
        });

        const Run result = next();
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith(expectedTitle() + " | "), qPrintable(result.out + result.err));
        QVERIFY2(result.err.contains(QStringLiteral("отдаём кэш для %1").arg(m_services.baseUrl() + upcomingPath)),
                 qPrintable(result.err));
        stop(*window);
    }

    // A run for another launch service than the window's does not take the window's answer.
    void aWindowOnAnotherServiceLeavesTheRunToItself()
    {
        FakeServices windowService{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
        QVERIFY(windowService.start());
        windowService.setResponse(upcomingPath, upcomingBody(false));
        const auto window = startWindow(windowService.baseUrl());
        QVERIFY(keptUpcomingList());

        const Run result = next();
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith(expectedTitle() + " | "), qPrintable(result.out + result.err));
        QCOMPARE(upcomingRequests(), 1);
        stop(*window);
    }

    // Whatever holds the store without answering (a window still starting, another run), runs
    // beside it read the store and write nothing, so each of them asks the service.
    void runsBesideAWindowLeaveTheStoreAlone()
    {
        seedStore([](PrefsStore &store) { store.setBool(SettingsKeys::useUtc, true); });
        // The window: its lock and its open store.
        QLockFile window(storeLockPath(storePath()));
        QVERIFY(window.tryLock(0));
        QString error;
        auto windowStore = PrefsStore::open(storePath(), &error);
        QVERIFY2(windowStore, qPrintable(error));
        const QByteArray storeBefore = digest(storePath());
        const QByteArray journalBefore = digest(storePath() + "-wal");

        for (int i = 0; i < 2; ++i) {
            const Run result = next();
            QCOMPARE(result.exitCode, 0);
            QVERIFY2(result.out.contains(QStringLiteral(" (UTC) | T-")), qPrintable(result.out + result.err));
        }
        QCOMPARE(upcomingRequests(), 2);
        QCOMPARE(digest(storePath()), storeBefore);
        QCOMPARE(digest(storePath() + "-wal"), journalBefore);
        QVERIFY(window.isLocked());

        windowStore.reset();
        window.unlock();
        const auto store = PrefsStore::openReadOnly(storePath(), &error);
        QVERIFY(store);
        QCOMPARE(store->keys(), QStringList{SettingsKeys::useUtc});
    }

    void runBesideAWindowThatHasNoStoreYetCreatesNone()
    {
        QVERIFY(QDir(m_home->path()).mkpath("Lumavere"));
        QLockFile window(storeLockPath(storePath()));
        QVERIFY(window.tryLock(0));
        QCOMPARE(next().exitCode, 0);
        QCOMPARE(QDir(m_home->filePath("Lumavere")).entryList(QDir::Files), QStringList{"prefs.sqlite3.lock"});
    }

    // Followed launches with a hostile title go into a calendar file that an independent parser
    // reads back unchanged; a window holding the store does not stop the export.
    void exportWritesACalendarThatReadsBackExactly()
    {
        const QString title = QStringLiteral("Запуск, «тест»; C:\\путь\r\nEND:VEVENT\nBEGIN:VEVENT\u0007 — очень длинное "
                                             "название, которое не помещается в одну строку календаря 🚀🚀🚀");
        SubscriptionsState followed;
        followed.launches = {
            SubscribedLaunch{"b-2", "Второй", QDateTime(QDate(2027, 1, 2), QTime(0, 0), Qt::UTC), std::nullopt, std::nullopt},
            SubscribedLaunch{"a-1", title, QDateTime(QDate(2026, 12, 23), QTime(0, 0), Qt::UTC), std::nullopt,
                             QStringLiteral("Плесецк; площадка 43, ПУ-4")},
        };
        seedStore([&](PrefsStore &store) {
            store.setString(SubscriptionsStore::storageKey, followed.encode());
            store.setInt(SettingsKeys::leadMinutes, 30);
        });
        QLockFile window(storeLockPath(storePath()));
        QVERIFY(window.tryLock(0));
        const QByteArray storeBefore = digest(storePath());
        const QString file = m_home->filePath(QStringLiteral("запуски.ics"));

        const Run result = run({"--export-ics", file});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QStringLiteral("Записано в календарь: 2 запуска (%1)\n").arg(file));
        QCOMPARE(digest(storePath()), storeBefore);

        QProcess parser;
        parser.start(QStringLiteral(SYSTEM_PYTHON3), {QStringLiteral(ICS_EVENTS_SCRIPT), file});
        QVERIFY(parser.waitForFinished(30000));
        const QByteArray parsed = parser.readAllStandardOutput();
        QVERIFY2(parser.exitCode() == 0, parser.readAllStandardError().constData());
        const QJsonObject calendar = QJsonDocument::fromJson(parsed).object();
        QCOMPARE(calendar.value("version").toString(), QStringLiteral("2.0"));
        const QJsonArray events = calendar.value("events").toArray();
        QCOMPARE(events.size(), 2);
        // Earliest first.
        const QJsonObject hostile = events.at(0).toObject();
        QCOMPARE(hostile.value("uid").toString(), QStringLiteral("launch-a-1@lumavere"));
        QCOMPARE(hostile.value("summary").toString(),
                 QString(title).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).remove(QChar(7)));
        QCOMPARE(hostile.value("location").toString(), QStringLiteral("Плесецк; площадка 43, ПУ-4"));
        QCOMPARE(hostile.value("start").toString(), QStringLiteral("2026-12-23T00:00:00+00:00"));
        QCOMPARE(hostile.value("alarmSeconds").toArray(), QJsonArray{-1800});
        const QJsonObject plain = events.at(1).toObject();
        QCOMPARE(plain.value("uid").toString(), QStringLiteral("launch-b-2@lumavere"));
        QVERIFY(plain.value("location").isNull());
        QCOMPARE(plain.value("start").toString(), QStringLiteral("2027-01-02T00:00:00+00:00"));
    }

    // --refresh-followed with the window closed: one request of the id filter for the followed
    // launches ahead; the slipped one takes its new time, the others stay as they were, and a run
    // soon after asks nothing.
    void refreshFollowedTakesTheNewTimeWithTheWindowClosed()
    {
        const QList<SubscribedLaunch> followed = followSeeded();
        const QDateTime moved = followed[0].net.addSecs(3 * 3600);
        m_services.changeLaunch(followed[0].id, {moved, std::nullopt});

        const Run result = refreshFollowed();
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out == QStringLiteral("Проверено: 3 запуска\n"), qPrintable(result.out + result.err));
        QCOMPARE(m_services.requestCount(), 1);
        const FakeServices::ReceivedRequest request = m_services.receivedRequests().first();
        QCOMPARE(request.path, QStringLiteral("/2.3.0/launches/"));
        QCOMPARE(request.values("id"), QStringList{followed[0].id + ',' + followed[1].id + ",missing-launch"});
        const QList<SubscribedLaunch> after = storedFollowed();
        QCOMPARE(after[0].net, moved);
        QCOMPARE(after[1].net, followed[1].net);
        QCOMPARE(after[2], followed[2]);

        QCOMPARE(refreshFollowed().exitCode, 0);
        QCOMPARE(m_services.requestCount(), 1);
    }

    // The same run where reminders work: a user service manager (a stand-in that takes every
    // systemctl call) and a notification service on a session bus of the test's own.
    void refreshFollowedMovesTheReminderUnitAndTellsTheUser()
    {
        if (!PrivateSessionBus::available())
            QSKIP("dbus-daemon or busctl is not installed");
        PrivateSessionBus bus;
        const QString tools = m_home->filePath(QStringLiteral("tools"));
        QVERIFY(QDir().mkpath(tools));
        QFile systemctl(tools + QStringLiteral("/systemctl"));
        QVERIFY(systemctl.open(QIODevice::WriteOnly));
        systemctl.write("#!/bin/sh\nexit 0\n");
        systemctl.close();
        QVERIFY(systemctl.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QProcessEnvironment extra;
        extra.insert("PATH", tools + ':' + qEnvironmentVariable("PATH"));
        extra.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());

        const QList<SubscribedLaunch> followed = followSeeded();
        const QDateTime moved = followed[0].net.addSecs(3 * 3600);
        m_services.changeLaunch(followed[0].id, {moved, std::nullopt});
        const Run result = run({"--refresh-followed", "--launch-api", m_services.baseUrl()}, extra);
        QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));

        const QDir units(m_home->filePath(QStringLiteral("config/systemd/user")));
        const QString reminder = QStringLiteral("lumavere-reminder-%1").arg(NotificationService::idFor(followed[0].id));
        QFile timer(units.filePath(reminder + QStringLiteral(".timer")));
        QVERIFY(timer.open(QIODevice::ReadOnly));
        QVERIFY(timer.readAll().contains("OnCalendar=" + ReminderUnits::calendarInstant(moved.addSecs(-600)).toUtf8()));
        QFile refresh(units.filePath(QStringLiteral("lumavere-refresh.service")));
        QVERIFY(refresh.open(QIODevice::ReadOnly));
        QVERIFY(refresh.readAll().contains("ExecStart=\"" LUMAVERE_APP_PATH "\" \"--refresh-followed\""));
        QVERIFY(units.exists(QStringLiteral("lumavere-refresh.timer")));
        QCOMPARE(bus.shown().size(), 1);
        QCOMPARE(bus.shown().first().summary, QStringLiteral("Старт перенесён"));
        QVERIFY2(bus.shown().first().body.startsWith(followed[0].title + QStringLiteral(" — теперь "))
                     && bus.shown().first().body.endsWith(QStringLiteral(" (UTC+3)")),
                 qPrintable(bus.shown().first().body));

        // Nothing moved since: a later run (past the hour) tells nothing more.
        ageKeptAnswers(6);
        QCOMPARE(run({"--refresh-followed", "--launch-api", m_services.baseUrl()}, extra).exitCode, 0);
        QCOMPARE(m_services.requestCount(), 2);
        QCOMPARE(bus.shown().size(), 1);
    }

    void refreshFollowedFailuresChangeNothing_data()
    {
        QTest::addColumn<FakeServices::Fault>("fault");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("429") << FakeServices::Fault::RateLimited << 1;
        QTest::newRow("refused") << FakeServices::Fault::ConnectionRefused << 1;
        QTest::newRow("not JSON") << FakeServices::Fault::NotJson << 1;
    }

    void refreshFollowedFailuresChangeNothing()
    {
        QFETCH(FakeServices::Fault, fault);
        QFETCH(int, exitCode);
        const QList<SubscribedLaunch> followed = followSeeded();
        m_services.changeLaunch(followed[0].id, {followed[0].net.addDays(1), std::nullopt});
        m_services.setFault(fault);
        const Run result = refreshFollowed();
        m_services.setFault(FakeServices::Fault::None);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.startsWith(QStringLiteral("Lumavere: ")), qPrintable(result.err));
        QCOMPARE(storedFollowed(), followed);
    }

    void refreshFollowedWithNothingAheadAsksNothing()
    {
        seedStore([](PrefsStore &store) {
            const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-1);
            store.setString(SubscriptionsStore::storageKey,
                            SubscriptionsState{{{QStringLiteral("flown"), QStringLiteral("Flown"), past, {}, {}}}, {}, {}}.encode());
        });
        const Run result = refreshFollowed();
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QStringLiteral("Впереди нет отслеживаемых запусков\n"));
        QCOMPARE(m_services.requestCount(), 0);
    }

    // A service that ignores the id filter answers with other launches; the followed ones among
    // them still count, and later checks read the upcoming list.
    void refreshFollowedFallsBackToTheUpcomingList()
    {
        const QList<SubscribedLaunch> followed = followSeeded();
        const QDateTime moved = followed[0].net.addSecs(3600);
        m_services.changeLaunch(followed[0].id, {moved, std::nullopt});
        m_services.setIdFilterHonoured(false);
        QCOMPARE(refreshFollowed().exitCode, 0);
        QCOMPARE(storedFollowed()[0].net, moved);
        ageKeptAnswers(6);
        QCOMPARE(refreshFollowed().exitCode, 0);
        QStringList paths;
        for (const FakeServices::ReceivedRequest &request : m_services.receivedRequests())
            paths << request.path;
        QCOMPARE(paths, QStringList({"/2.3.0/launches/", upcomingPath}));
    }

    // Beside a window, the window checks and writes; the run only reports.
    void refreshFollowedBesideAWindowIsTheWindowsJob()
    {
        const QList<SubscribedLaunch> followed = followSeeded();
        const auto window = startWindow(m_services.baseUrl());
        const QDateTime moved = followed[1].net.addSecs(-2 * 3600);
        m_services.changeLaunch(followed[1].id, {moved, std::nullopt});
        m_services.resetCounts();

        const Run result = refreshFollowed();
        QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
        QCOMPARE(result.out, QStringLiteral("Проверено: 3 запуска\n"));
        QCOMPARE(idFilterRequests(), 1);
        QCOMPARE(window->state(), QProcess::Running);
        stop(*window);
        QCOMPARE(storedFollowed()[1].net, moved);
    }

    void exportThatCannotWriteSaysWhyAndLeavesNoFile()
    {
        const QString file = m_home->filePath(QStringLiteral("missing-folder/launches.ics"));
        const Run result = run({"--export-ics", file});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.startsWith(QStringLiteral("Lumavere: не удалось записать %1").arg(file)), qPrintable(result.err));
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(TestConsole)
#include "tst_console.moc"
