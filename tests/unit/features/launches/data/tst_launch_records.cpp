// Reading launch records from odd and partial service objects.
#include "features/launches/data/launch.h"

#include <QJsonDocument>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

LauncherStage stageOf(const char *landing)
{
    const QByteArray text = QByteArray(R"({"rocket":{"launcher_stage":[{"landing":)") + landing + "}]}}";
    return Launch::fromJson(json(text.constData())).rocket().launcherStages().value(0);
}

} // namespace

class TestLaunchRecords : public QObject
{
    Q_OBJECT

private slots:
    void emptyObjectGivesEmptyLaunch()
    {
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const Launch launch = Launch::fromJson(QJsonObject());
        QVERIFY(launch.id().isEmpty() && launch.name().isEmpty() && launch.slug().isEmpty());
        QCOMPARE(launch.status().kind(), LaunchStatusKind::Unknown);
        QCOMPARE(launch.status().name(), QStringLiteral("Неизвестно"));
        QVERIFY(launch.net() >= before && launch.net() <= QDateTime::currentDateTimeUtc());
        QVERIFY(!launch.image() && !launch.provider() && !launch.mission() && !launch.pad());
        QVERIFY(!launch.rocket().configuration());
        QVERIFY(launch.rocket().launcherStages().isEmpty() && launch.rocket().payloads().isEmpty());
        QVERIFY(!launch.webcastLive());
        QVERIFY(launch.vidUrls().isEmpty() && launch.timeline().isEmpty() && launch.updates().isEmpty());
        QVERIFY(launch.infoUrls().isEmpty() && launch.programs().isEmpty());
        QVERIFY(!launch.detailed());
    }

    void mistypedMembersGiveEmptyValues()
    {
        const Launch launch = Launch::fromJson(json(R"({"id": 7, "status": "Go", "net": 5, "rocket": [],
            "vid_urls": {"url": "x"}, "timeline": "PT1M", "probability": "95", "webcast_live": "true",
            "response_mode": "detailed"})"));
        QCOMPARE(launch.id(), QStringLiteral("7"));
        QCOMPARE(launch.status().kind(), LaunchStatusKind::Unknown);
        QVERIFY(!launch.rocket().configuration());
        QVERIFY(launch.vidUrls().isEmpty() && launch.timeline().isEmpty());
        QCOMPARE(launch.probability(), std::nullopt);
        QVERIFY(!launch.webcastLive());
        QVERIFY(launch.detailed());
    }

    void statusName_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<LaunchStatusKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("service name for unknown abbrev")
            << QByteArray(R"({"name": "Launch Was Scrubbed"})") << LaunchStatusKind::Unknown
            << QStringLiteral("Launch Was Scrubbed");
        QTest::newRow("Russian name for a known kind")
            << QByteArray(R"({"abbrev": "Go", "name": "Go for Launch"})") << LaunchStatusKind::Go
            << QStringLiteral("Подтверждён");
        QTest::newRow("abbrev compared with case") << QByteArray(R"({"abbrev": "go"})") << LaunchStatusKind::Unknown
                                                   << QStringLiteral("Неизвестно");
        QTest::newRow("null name") << QByteArray(R"({"abbrev": "X", "name": null})") << LaunchStatusKind::Unknown
                                   << QStringLiteral("Неизвестно");
        QTest::newRow("empty name kept") << QByteArray(R"({"abbrev": "X", "name": ""})")
                                         << LaunchStatusKind::Unknown << QString();
        QTest::newRow("partial failure") << QByteArray(R"({"abbrev": "Partial Failure"})")
                                         << LaunchStatusKind::PartialFailure << QStringLiteral("Частичная неудача");
        QTest::newRow("in flight") << QByteArray(R"({"abbrev": "In Flight"})") << LaunchStatusKind::InFlight
                                   << QStringLiteral("В полёте");
    }

    void statusName()
    {
        QFETCH(QByteArray, status);
        QFETCH(LaunchStatusKind, kind);
        QFETCH(QString, name);
        const LaunchStatus read = LaunchStatus::fromJson(json(status.constData()));
        QCOMPARE(read.kind(), kind);
        QCOMPARE(read.name(), name);
    }

    void imageNeedsItsFullAddress()
    {
        QVERIFY(!ImageRef::fromJson(json(R"({"image_url": "", "thumbnail_url": "t.png"})")));
        QVERIFY(!ImageRef::fromJson(std::nullopt));
        const auto alone = ImageRef::fromJson(json(R"({"image_url": "i.png"})"));
        QCOMPARE(alone->thumbnailUrl(), QStringLiteral("i.png"));
        const auto both = ImageRef::fromJson(json(R"({"image_url": "i.png", "thumbnail_url": "t.png"})"));
        QCOMPARE(both->thumbnailUrl(), QStringLiteral("t.png"));
    }

    void videosByPriorityThenServiceOrder()
    {
        const Launch launch = Launch::fromJson(json(R"({"vid_urls": [{"url": "a", "priority": 1},
            {"url": "b", "priority": 10}, 3, {"url": "c", "priority": 5}, {"url": "d", "priority": 10}]})"));
        QStringList urls;
        for (const VidUrl &video : launch.vidUrls())
            urls.append(video.url());
        QCOMPARE(urls, (QStringList{"b", "d", "c", "a"}));
    }

    void timelineDropsUnreadableOffsetsAndSorts()
    {
        const Launch launch = Launch::fromJson(json(R"({"timeline": [
            {"relative_time": "PT1M", "type": {"abbrev": "Liftoff"}},
            {"relative_time": "-PT2M", "type": {"abbrev": "Odd", "description": "Something"}},
            {"relative_time": "bad"}, {"type": {"abbrev": "No time"}},
            {"relative_time": "PT1M", "type": {"abbrev": "Second at one minute"}}]})"));
        const QList<TimelineEvent> events = launch.timeline();
        QCOMPARE(events.size(), 3);
        QCOMPARE(events.at(0).offset(), -2min);
        QCOMPARE(events.at(0).label(), QStringLiteral("Something"));
        QCOMPARE(events.at(0).description(), QStringLiteral("Something"));
        QCOMPARE(events.at(1).label(), QStringLiteral("Старт"));
        QCOMPARE(events.at(1).description(), std::nullopt);
        QCOMPARE(events.at(2).abbrev(), QStringLiteral("Second at one minute"));
    }

    void infoUrlsWithoutAddressAreDropped()
    {
        const Launch launch =
            Launch::fromJson(json(R"({"info_urls": [{"url": "info-page"}, {"title": "x"}, {"url": ""}]})"));
        QCOMPARE(launch.infoUrls(), QStringList{QStringLiteral("info-page")});
    }

    void agencyLogoFallsBackToSocialLogo()
    {
        const Agency agency = Agency::fromJson(
            json(R"({"logo": {"thumbnail_url": "t"}, "social_logo": {"image_url": "s.png"}, "type": "Commercial",
                     "country": [{"name": "France", "alpha_2_code": "FR"}, null]})"));
        QCOMPARE(agency.logo()->imageUrl(), QStringLiteral("s.png"));
        QCOMPARE(agency.type(), QString());
        QCOMPARE(agency.countries().size(), 1);
    }

    void configurationNames()
    {
        const RocketConfiguration named = RocketConfiguration::fromJson(json(R"({"name": "Electron", "families": []})"));
        QCOMPARE(named.fullName(), QStringLiteral("Electron"));
        QCOMPARE(named.family(), std::nullopt);
        const RocketConfiguration full = RocketConfiguration::fromJson(
            json(R"({"name": "F9", "full_name": "Falcon 9 Block 5", "families": [{"name": "Falcon"}],
                     "length": "70.0", "launch_cost": 5.5e7})"));
        QCOMPARE(full.fullName(), QStringLiteral("Falcon 9 Block 5"));
        QCOMPARE(full.family(), QStringLiteral("Falcon"));
        QCOMPARE(full.length(), 70.0);
        QCOMPARE(full.launchCost(), 55000000);
    }

    void payloadFlightWithoutPayloadKeepsItsOwnMembers()
    {
        const PayloadFlight flight = PayloadFlight::fromJson(json(R"({"destination": "LEO", "amount": 3})"));
        QVERIFY(flight.name().isEmpty() && flight.type().isEmpty());
        QCOMPARE(flight.destination(), QStringLiteral("LEO"));
        QCOMPARE(flight.amount(), 3);
        const PayloadFlight textType = PayloadFlight::fromJson(json(R"({"payload": {"type": "Satellite"}})"));
        QCOMPARE(textType.type(), QStringLiteral("Satellite"));
    }

    // The landing place has been sent under both names; a mistyped "success" must not fail the
    // whole launch (and with it the whole list), it only leaves the outcome unknown.
    void landing_data()
    {
        QTest::addColumn<QByteArray>("landing");
        QTest::addColumn<std::optional<QString>>("location");
        QTest::addColumn<std::optional<bool>>("success");
        const std::optional<QString> none;
        QTest::newRow("landing_location") << QByteArray(R"({"landing_location": {"name": "JRTI"}, "success": true})")
                                          << std::optional<QString>("JRTI") << std::optional<bool>(true);
        QTest::newRow("location") << QByteArray(R"({"location": {"name": "LZ-1"}, "success": false})")
                                  << std::optional<QString>("LZ-1") << std::optional<bool>(false);
        QTest::newRow("landing_location first")
            << QByteArray(R"({"landing_location": {"name": "OCISLY"}, "location": {"name": "LZ-1"}})")
            << std::optional<QString>("OCISLY") << std::optional<bool>();
        QTest::newRow("null success") << QByteArray(R"({"success": null, "attempt": null})") << none
                                      << std::optional<bool>();
        QTest::newRow("text success") << QByteArray(R"({"success": "yes", "attempt": 1})") << none
                                      << std::optional<bool>();
        QTest::newRow("number success") << QByteArray(R"({"success": 1})") << none << std::optional<bool>();
        QTest::newRow("landing not an object") << QByteArray("true") << none << std::optional<bool>();
    }

    void landing()
    {
        QFETCH(QByteArray, landing);
        QFETCH(std::optional<QString>, location);
        QFETCH(std::optional<bool>, success);
        const LauncherStage stage = stageOf(landing.constData());
        QCOMPARE(stage.landingLocation(), location);
        QCOMPARE(stage.landingSuccess(), success);
    }

    void copiesShareTheRecord()
    {
        const Launch launch = Launch::fromJson(json(R"({"id": "a", "name": "N"})"));
        const Launch copy = launch;
        QCOMPARE(copy.id(), QStringLiteral("a"));
        QCOMPARE(copy.name().constData(), launch.name().constData());
    }
};


QTEST_GUILESS_MAIN(TestLaunchRecords)
#include "tst_launch_records.moc"
