// Start-up of the real application binary, from the start of its process to the first frame of
// the Launches section showing the upcoming list from its response cache, as a ratio to an empty
// Qt Quick window of ours started the same way, same machine, same run: the median of several
// runs each, taken in turns. Both report their milestones on the system's monotonic clock (see
// startup_trace.h), and this process reads the same clock just before starting each of them.
// Then the same after a month of use: the store gets the answers of 600 launch details, 300
// searches and 60 news pages saved over thirty days, one start trims it, and the starts after it
// are measured again, with the resident memory at the list frame, as ratios to the fresh store's.
// The floor under the application's start-up comes first: the empty window importing what the
// application's root imports, then what its first screen imports, then our module too, each to
// its first frame.
//   bench_startup [--runs N]      (default 11)
#include "fake_services.h"
#include "int_argument.h"

#include "app/headless_rendering.h"
#include "core/storage/prefs_store.h"

#include "core/network/json_cache.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using Milestones = QMap<QString, double>; // step → milliseconds after the process was started

// The resident memory of a running process, in megabytes; 0 when it cannot be read.
double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double monotonicMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Runner
{
public:
    Runner(const QString &home, const QString &runtime) : m_home(home), m_runtime(runtime) {}

    // Starts `program`, keeping the event loop of this process turning (the service double
    // lives here) until the process has marked `lastStep`; then ends it.
    std::optional<Milestones> run(const QString &program, const QStringList &arguments, const QString &lastStep) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_home);
        env.insert("XDG_RUNTIME_DIR", m_runtime);
        env.insert("LUMAVERE_STARTUP_TRACE", "1");
        QProcess process;
        process.setProcessEnvironment(env);
        Milestones marks;
        QByteArray pending;
        const double startedAt = monotonicMs();
        process.start(program, arguments);
        const QDeadlineTimer deadline(30000);
        while (!marks.contains(lastStep) && !deadline.hasExpired()) {
            if (process.state() == QProcess::NotRunning)
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            process.waitForReadyRead(5);
            pending += process.readAllStandardError();
            for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
                const QList<QByteArray> words = pending.left(end).split(' ');
                if (words.size() == 3 && words[0] == "startup")
                    marks.insert(QString::fromLatin1(words[1]), words[2].toDouble() - startedAt);
            }
        }
        if (marks.contains(lastStep))
            marks.insert(QStringLiteral("resident-mb"), residentMb(process.processId()));
        process.kill();
        process.waitForFinished();
        if (!marks.contains(lastStep)) {
            std::fprintf(stderr, "bench_startup: %s never marked %s\n", qPrintable(program), qPrintable(lastStep));
            return std::nullopt;
        }
        return marks;
    }

private:
    QString m_home;
    QString m_runtime;
};

// Pictures come from the double too, but only the launch list must come from the cache.
int launchServiceRequests(const FakeServices &services)
{
    return int(services.requestTargets().filter(QStringLiteral("/launches/")).size());
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString fixtureText(const QString &name)
{
    QFile file(QStringLiteral(LUMAVERE_FIXTURES_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A month of use in the application's store under `home`: answers of the real sizes, saved
// evenly over the last thirty days, under addresses of their own.
bool addSimulatedMonth(const QString &home, const QString &serviceBase)
{
    QDirIterator found(home, {QStringLiteral("prefs.sqlite3")}, QDir::Files, QDirIterator::Subdirectories);
    if (!found.hasNext())
        return false;
    QString error;
    std::unique_ptr<PrefsStore> store = PrefsStore::open(found.next(), &error);
    if (!store)
        return false;
    const QString detail = fixtureText(QStringLiteral("ll2/launch_detailed_falcon9_starlink_6-99.json"));
    const QString search = fixtureText(QStringLiteral("ll2/upcoming_normal_page1.json"));
    const QString news = fixtureText(QStringLiteral("snapi/articles_latest.json"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 month = qint64(30) * 24 * 3600 * 1000;
    const auto add = [&](int count, const QString &address, const QString &body) {
        for (int i = 0; i < count; ++i) {
            const qint64 savedAt = now - month * (i + 1) / (count + 1);
            store->setString(JsonCache::keyFor(address.arg(i)), JsonCache::entryText(savedAt, body));
        }
    };
    add(600, serviceBase + QStringLiteral("/2.3.0/launches/month-%1/?mode=detailed"), detail);
    add(300, serviceBase + QStringLiteral("/2.3.0/launches/?search=month-%1"), search);
    add(60, serviceBase + QStringLiteral("/v4/articles/?search=month-%1"), news);
    store->flush();
    return true;
}

// The empty window importing each set of modules in turn, `runs` times; medians of the first
// frame by set.
QList<double> floorFirstFrames(const Runner &runner, const QString &windowSize, const QStringList &importSets, int runs)
{
    QList<QList<double>> frames(importSets.size());
    for (int i = 0; i < runs; ++i) {
        for (qsizetype set = 0; set < importSets.size(); ++set) {
            const std::optional<Milestones> marks
                = runner.run(EMPTY_WINDOW_PATH, {"--size", windowSize, "--imports", importSets.at(set)}, "first-frame");
            if (!marks)
                return {};
            frames[set].append(marks->value("first-frame"));
        }
    }
    QList<double> medians;
    for (const QList<double> &set : std::as_const(frames))
        medians.append(median(set));
    return medians;
}

// Runs the empty window and the application in turns; the application's milestones by step.
bool measure(const Runner &runner, const QStringList &appArguments, const QString &windowSize, int runs,
             QList<double> &emptyFirstFrames, QMap<QString, QList<double>> &appMarks)
{
    for (int i = 0; i < runs; ++i) {
        const std::optional<Milestones> empty = runner.run(EMPTY_WINDOW_PATH, {"--size", windowSize}, "first-frame");
        const std::optional<Milestones> marks = runner.run(LUMAVERE_APP_PATH, appArguments, "list-frame");
        if (!empty || !marks)
            return false;
        emptyFirstFrames.append(empty->value("first-frame"));
        for (auto step = marks->cbegin(); step != marks->cend(); ++step)
            appMarks[step.key()].append(step.value());
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    preferHeadlessRendering(); // inherited by both children
    QCoreApplication app(argc, argv);
    const int runs = intArgument(app.arguments(), QStringLiteral("--runs"), 11);

    FakeServices services(QStringLiteral(LUMAVERE_FIXTURES_DIR));
    QTemporaryDir home, runtime;
    if (!services.start() || !home.isValid() || !runtime.isValid())
        return 1;
    const Runner runner(home.path(), runtime.path());
    // The size the application's window takes on the headless platform's screen.
    const QString windowSize = QStringLiteral("460x600");
    const QStringList appArguments{"--launch-api", services.baseUrl(), "--news-api", services.baseUrl()};

    // One start that fills the response cache; the measured starts find the list fresh there.
    if (!runner.run(LUMAVERE_APP_PATH, appArguments, "list-frame"))
        return 1;
    const int requestsToFill = launchServiceRequests(services);

    QMap<QString, QList<double>> appMarks;
    QList<double> emptyFirstFrames;
    if (!measure(runner, appArguments, windowSize, runs, emptyFirstFrames, appMarks))
        return 1;
    if (launchServiceRequests(services) != requestsToFill) {
        std::fprintf(stderr, "bench_startup: the measured starts asked the launch service %d times; the list was not cached\n",
                     launchServiceRequests(services) - requestsToFill);
        return 1;
    }

    // What the window's root imports; what the first screen's files import besides; our module on top.
    const QStringList importSets{QStringLiteral("QtQuick.Templates"),
                                 QStringLiteral("QtQuick.Templates,QtQuick.Layouts,QtQuick.Controls.Material.impl"),
                                 QStringLiteral("QtQuick.Templates,QtQuick.Layouts,QtQuick.Controls.Material.impl,Lumavere")};
    const QList<double> floor = floorFirstFrames(runner, windowSize, importSets, runs);
    if (floor.size() != importSets.size())
        return 1;

    const double reference = median(emptyFirstFrames);
    std::printf("start-up, medians of %d runs each, milliseconds after the process was started\n", runs);
    std::printf("  empty window, first frame:                          %7.1f ms\n", reference);
    std::printf("  empty window importing QtQuick.Templates:           %7.1f ms\n", floor.at(0));
    std::printf("  … and QtQuick.Layouts, QtQuick.Controls.Material.impl: %5.1f ms\n", floor.at(1));
    std::printf("  … and Lumavere:                                     %7.1f ms\n", floor.at(2));
    QList<QPair<double, QString>> steps;
    for (auto step = appMarks.cbegin(); step != appMarks.cend(); ++step)
        steps.append({median(step.value()), step.key()});
    std::sort(steps.begin(), steps.end());
    for (const auto &[ms, step] : steps) {
        if (step != QLatin1String("resident-mb"))
            std::printf("  application, %-16s %7.1f ms\n", qPrintable(step + QLatin1Char(':')), ms);
    }
    const double toList = median(appMarks.value("list-frame"));
    std::printf("start-up ratio (first frame of any kind / empty window's first frame): %.2fx (goal 2.00x)\n",
                median(appMarks.value("first-frame")) / reference);
    std::printf("start-up ratio (first frame with the cached upcoming list / empty window's first frame): %.2fx "
                "(goal 2.50x)\n",
                toList / reference);

    // A month later.
    if (!addSimulatedMonth(home.path(), services.baseUrl()) || !runner.run(LUMAVERE_APP_PATH, appArguments, "cache-trimmed"))
        return 1;
    QMap<QString, QList<double>> monthMarks;
    QList<double> monthEmptyFirstFrames;
    if (!measure(runner, appArguments, windowSize, runs, monthEmptyFirstFrames, monthMarks))
        return 1;
    const double monthToList = median(monthMarks.value("list-frame"));
    const double freshMb = median(appMarks.value("resident-mb"));
    const double monthMb = median(monthMarks.value("resident-mb"));
    std::printf("after a month of use (store trimmed by one start): list frame %.1f ms, resident %.1f MB "
                "(fresh store: %.1f MB)\n", monthToList, monthMb, freshMb);
    std::printf("month ratio, start-up (list frame, month / fresh): %.2fx (goal 1.10x)\n", monthToList / toList);
    std::printf("month ratio, resident memory at the list frame (month / fresh): %.2fx (goal 1.10x)\n",
                freshMb > 0 ? monthMb / freshMb : 0.0);
    return 0;
}
