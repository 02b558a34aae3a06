// Every recorded response of the launch service loads, with the facts read from the files.
#include "features/launches/data/launch_labels.h"
#include "features/launches/data/launch.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

QJsonObject fixture(const QString &name)
{
    QFile file(QStringLiteral(LUMAVERE_FIXTURES_DIR "/ll2/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll()).object();
}

QList<Launch> launchesOf(const QJsonObject &page)
{
    QList<Launch> launches;
    for (const QJsonValue &entry : page.value(QLatin1String("results")).toArray())
        launches.append(Launch::fromJson(entry.toObject()));
    return launches;
}

} // namespace

class TestLaunchFixtures : public QObject
{
    Q_OBJECT

private slots:
    void everyResponseLoads_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(QStringLiteral(LUMAVERE_FIXTURES_DIR "/ll2")).entryList({"*.json"});
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void everyResponseLoads()
    {
        QFETCH(QString, file);
        const QJsonObject json = fixture(file);
        const QList<Launch> launches =
            json.contains(QLatin1String("results")) ? launchesOf(json) : QList<Launch>{Launch::fromJson(json)};
        for (const Launch &launch : launches) {
            QVERIFY(!launch.id().isEmpty());
            QVERIFY(!launch.name().isEmpty());
            QVERIFY(launch.status().kind() != LaunchStatusKind::Unknown);
            QVERIFY(launch.provider().has_value());
            QVERIFY(launch.rocket().configuration().has_value());
            QVERIFY(launch.pad().has_value());
        }
    }

    void upcomingPage()
    {
        const QList<Launch> launches = launchesOf(fixture(QStringLiteral("upcoming_normal_page1.json")));
        QCOMPARE(launches.size(), 10);
        const Launch &second = launches.at(1);
        QCOMPARE(second.id(), QStringLiteral("ae315ab0-ecda-4c54-99c6-0a8818f55b0d"));
        QCOMPARE(second.displayTitle(), QStringLiteral("SpaceX — Starlink Group 6-88"));
        QCOMPARE(second.status().name(), QStringLiteral("Подтверждён"));
        QCOMPARE(second.net(), QDateTime(QDate(2026, 1, 3), QTime(5, 0), Qt::UTC));
        QCOMPARE(second.detailed(), false);
        QCOMPARE(launches.at(2).status().kind(), LaunchStatusKind::Tbd);
        QCOMPARE(launches.at(3).status().kind(), LaunchStatusKind::Tbc);
        QCOMPARE(launches.at(3).provider()->shortName(), QStringLiteral("ISRO"));
    }

    void oldestPageKeepsAnEmptyFailReasonAsNone()
    {
        const QList<Launch> launches = launchesOf(fixture(QStringLiteral("launches_list_normal_oldest_page1.json")));
        QCOMPARE(launches.size(), 2);
        QCOMPARE(launches.at(0).name(), QStringLiteral("Sputnik 8K74PS | Sputnik 1"));
        QCOMPARE(launches.at(0).status().kind(), LaunchStatusKind::Success);
        QCOMPARE(launches.at(0).netPrecision(), std::nullopt);
        QCOMPARE(launches.at(0).failReason(), std::nullopt);
        QCOMPARE(launches.at(1).failReason(), std::nullopt);
    }

    void detailedStarlink()
    {
        const Launch launch = Launch::fromJson(fixture(QStringLiteral("launch_detailed_falcon9_starlink_6-99.json")));
        QCOMPARE(launch.id(), QStringLiteral("9d12fbac-53de-4517-9191-4697fbc07dd2"));
        QVERIFY(launch.detailed());
        QCOMPARE(launch.status().name(), QStringLiteral("Успех"));
        QCOMPARE(launch.probability(), 95);
        QCOMPARE(launch.rocketName(), QStringLiteral("Falcon 9 Block 5"));
        QCOMPARE(launch.mission()->typeLabel(), QStringLiteral("Связь"));
        QCOMPARE(orbitLabel(launch.mission()->orbitAbbrev(), launch.mission()->orbitName()),
                 QStringLiteral("Низкая околоземная орбита"));
        QCOMPARE(launch.pad()->shortPlace(), QStringLiteral("Kennedy Space Center, FL"));
        QCOMPARE(launch.infoUrls(), QStringList{QStringLiteral("https://www.spacex.com/launches/sl-6-99")});
        QCOMPARE(launch.updates().size(), 11);

        QList<qint64> priorities;
        for (const VidUrl &video : launch.vidUrls())
            priorities.append(video.priority());
        QCOMPARE(priorities, (QList<qint64>{10, 9, 8, 7}));
        QCOMPARE(launch.primaryYoutube()->youtubeId(), QStringLiteral("JD05O8b1kKM"));
        QCOMPARE(launch.primaryVideo()->priority(), 9);

        const QList<TimelineEvent> timeline = launch.timeline();
        QCOMPARE(timeline.size(), 13);
        QCOMPARE(timeline.first().abbrev(), QStringLiteral("Max-Q"));
        QCOMPARE(timeline.first().tLabel(), QStringLiteral("T+00:01:12"));
        QCOMPARE(timeline.last().tLabel(), QStringLiteral("T+01:04:56"));
        for (qsizetype i = 1; i < timeline.size(); ++i)
            QVERIFY(timeline.at(i - 1).offset() <= timeline.at(i).offset());
        QCOMPARE(launch.effectiveTimeline().size(), 13);

        const LauncherStage stage = launch.rocket().launcherStages().value(0);
        QCOMPARE(stage.serialNumber(), QStringLiteral("B1094"));
        QCOMPARE(stage.flightNumber(), 6);
        QVERIFY(stage.reused());
        QCOMPARE(stage.landingLocation(), QStringLiteral("Just Read the Instructions"));
        QCOMPARE(stage.landingSuccess(), true);
    }

    void detailedSputnik()
    {
        const Launch launch = Launch::fromJson(fixture(QStringLiteral("launch_detailed_sputnik1.json")));
        QCOMPARE(launch.net(), QDateTime(QDate(1957, 10, 4), QTime(19, 28, 34), Qt::UTC));
        QVERIFY(launch.timeline().isEmpty());
        QVERIFY(launch.rocket().launcherStages().isEmpty());
        QCOMPARE(launch.vidUrls().size(), 1);
        QCOMPARE(launch.primaryYoutube()->youtubeId(), QStringLiteral("DTDb3eKpPiw"));
        const PayloadFlight payload = launch.rocket().payloads().value(0);
        QCOMPARE(payload.name(), QStringLiteral("Sputnik 1"));
        QCOMPARE(payload.type(), QStringLiteral("Technology Demonstrator"));
        QCOMPARE(payload.mass(), 84.0);
        QCOMPARE(launch.mission()->typeLabel(), QStringLiteral("Тестовый полёт"));
    }
};

QTEST_GUILESS_MAIN(TestLaunchFixtures)
#include "tst_launch_fixtures.moc"
