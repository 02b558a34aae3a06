// Start-up of the real application binary, from the start of its process to the first frame of
// the Launches section showing the upcoming list from its response cache, as a ratio to an empty
// Qt Quick window of ours started the same way, same machine, same run: the median of several
// runs each, taken in turns. Both report their milestones on the system's monotonic clock (see
// startup_trace.h), and this process reads the same clock just before starting each of them.
//   bench_startup [--runs N]      (default 11)
#include "fake_services.h"

#include "app/headless_rendering.h"
#include "core/storage/prefs_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using Milestones = QMap<QString, double>; // step → milliseconds after the process was started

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

} // namespace

int main(int argc, char *argv[])
{
    preferHeadlessRendering(); // inherited by both children
    QCoreApplication app(argc, argv);
    int runs = 11;
    if (const int at = app.arguments().indexOf(QStringLiteral("--runs")); at >= 0 && at + 1 < app.arguments().size())
        runs = std::max(1, app.arguments().at(at + 1).toInt());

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
    for (int i = 0; i < runs; ++i) {
        const std::optional<Milestones> empty = runner.run(EMPTY_WINDOW_PATH, {"--size", windowSize}, "first-frame");
        const std::optional<Milestones> marks = runner.run(LUMAVERE_APP_PATH, appArguments, "list-frame");
        if (!empty || !marks)
            return 1;
        emptyFirstFrames.append(empty->value("first-frame"));
        for (auto step = marks->cbegin(); step != marks->cend(); ++step)
            appMarks[step.key()].append(step.value());
    }
    if (launchServiceRequests(services) != requestsToFill) {
        std::fprintf(stderr, "bench_startup: the measured starts asked the launch service %d times; the list was not cached\n",
                     launchServiceRequests(services) - requestsToFill);
        return 1;
    }

    const double reference = median(emptyFirstFrames);
    std::printf("start-up, medians of %d runs each, milliseconds after the process was started\n", runs);
    std::printf("  empty window, first frame: %.1f ms\n", reference);
    QList<QPair<double, QString>> steps;
    for (auto step = appMarks.cbegin(); step != appMarks.cend(); ++step)
        steps.append({median(step.value()), step.key()});
    std::sort(steps.begin(), steps.end());
    for (const auto &[ms, step] : steps)
        std::printf("  application, %-16s %7.1f ms\n", qPrintable(step + QLatin1Char(':')), ms);
    const double toList = median(appMarks.value("list-frame"));
    std::printf("start-up ratio (first frame with the cached upcoming list / empty window's first frame): %.2fx "
                "(goal 1.30x)\n",
                toList / reference);
    return 0;
}
