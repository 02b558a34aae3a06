#include "core/utils/dates.h"
#include "features/launches/presentation/launch_detail_texts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <ctime>

using namespace LaunchDetailTexts;

namespace {

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

Launch launchFrom(const char *text)
{
    return Launch::fromJson(json(text));
}

RocketConfiguration configurationFrom(const char *text)
{
    return RocketConfiguration::fromJson(json(text));
}

} // namespace

class TestLaunchDetailTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Local times in the texts below are Moscow time.
        qputenv("TZ", "MSK-3");
        tzset();
    }

    void phases_data()
    {
        QTest::addColumn<bool>("hasLaunch");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("sectionSkeletons");

        QTest::newRow("list record, detail loading") << true << true << false << int(Phase::Launch) << true;
        QTest::newRow("detailed record") << true << false << true << int(Phase::Launch) << false;
        QTest::newRow("list record, detail failed") << true << false << false << int(Phase::Launch) << false;
        QTest::newRow("nothing known, loading") << false << true << false << int(Phase::Skeleton) << true;
        QTest::newRow("nothing known, failed") << false << false << false << int(Phase::Error) << false;
    }
    void phases()
    {
        QFETCH(bool, hasLaunch);
        QFETCH(bool, loading);
        QFETCH(bool, detailed);
        QFETCH(int, phase);
        QFETCH(bool, sectionSkeletons);
        QCOMPARE(int(LaunchDetailTexts::phase(hasLaunch, loading)), phase);
        QCOMPARE(detailsLoading(detailed, loading), sectionSkeletons);
    }

    void bottomBar_data()
    {
        QTest::addColumn<bool>("canSubscribe");
        QTest::addColumn<bool>("hasVideo");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("bar");
        QTest::newRow("upcoming, no video") << true << false << false << int(BottomBar::Subscribe);
        QTest::newRow("upcoming with video") << true << true << false << int(BottomBar::SubscribeWithPlay);
        QTest::newRow("upcoming, live") << true << true << true << int(BottomBar::SubscribeWithLive);
        QTest::newRow("live without video links") << true << false << true << int(BottomBar::SubscribeWithLive);
        QTest::newRow("past with video") << false << true << false << int(BottomBar::WatchRecording);
        QTest::newRow("past, live flag only") << false << false << true << int(BottomBar::WatchRecording);
        QTest::newRow("past without video") << false << false << false << int(BottomBar::Finished);
    }
    void bottomBar()
    {
        QFETCH(bool, canSubscribe);
        QFETCH(bool, hasVideo);
        QFETCH(bool, live);
        QFETCH(int, bar);
        QCOMPARE(int(LaunchDetailTexts::bottomBar(canSubscribe, hasVideo, live)), bar);
    }

    void headerBadge()
    {
        QCOMPARE(LaunchDetailTexts::headerBadge(true, true), HeaderBadge::Live);
        QCOMPARE(LaunchDetailTexts::headerBadge(true, false), HeaderBadge::Live);
        QCOMPARE(LaunchDetailTexts::headerBadge(false, true), HeaderBadge::RelativeTime);
        QCOMPARE(LaunchDetailTexts::headerBadge(false, false), HeaderBadge::Status);
    }

    void collapsingHeader_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<double>("titleOpacity");
        // min 56, max 360.
        QTest::newRow("open") << 360.0 << 1.0 << false << 0.0;
        QTest::newRow("stretched") << 420.0 << 1.0 << false << 0.0;
        QTest::newRow("just above the threshold") << 56.0 + 0.36 * 304 << 0.36 << false << 0.1;
        QTest::newRow("just below") << 56.0 + 0.3 * 304 << 0.3 << true << 0.25;
        QTest::newRow("title gone from 0.4") << 56.0 + 0.4 * 304 << 0.4 << false << 0.0;
        QTest::newRow("toolbar only") << 56.0 << 0.0 << true << 1.0;
    }
    void collapsingHeader()
    {
        QFETCH(double, height);
        QFETCH(double, t);
        QFETCH(bool, collapsed);
        QFETCH(double, titleOpacity);
        const double e = expansion(height, 56, 360);
        QVERIFY(qAbs(e - t) < 1e-9);
        QCOMPARE(isCollapsed(e), collapsed);
        QVERIFY(qAbs(toolbarTitleOpacity(e) - titleOpacity) < 1e-9);
    }

    void snackTexts()
    {
        QCOMPARE(subscribeSnackText(true), QStringLiteral("Подписка оформлена. Напомним перед стартом."));
        QCOMPARE(subscribeSnackText(false), QStringLiteral("Подписка отменена"));
        QCOMPARE(shareCopiedText(), QStringLiteral("Ссылка на запуск скопирована"));
    }

    void shareText_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("utc");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");

        const QByteArray electron = R"({"id":"e7","name":"Electron | Mission 7","slug":"electron-mission-7",
            "net":"2025-05-12T11:30:00Z","launch_service_provider":{"name":"Rocket Lab","abbrev":"RL"}})";
        QTest::newRow("local time")
            << electron << false << QStringLiteral("https://launches.example")
            << QStringLiteral("Electron | Mission 7 — 12 мая 2025 • 14:30 (UTC+3)\n"
                              "https://launches.example/launch/electron-mission-7");
        QTest::newRow("utc, base with a trailing slash")
            << electron << true << QStringLiteral("https://launches.example/")
            << QStringLiteral("Electron | Mission 7 — 12 мая 2025 • 11:30 (UTC)\n"
                              "https://launches.example/launch/electron-mission-7");
        QTest::newRow("empty slug")
            << QByteArray(R"({"id":"x","name":"Test","slug":"","net":"2025-05-12T11:30:00Z"})") << true
            << QStringLiteral("https://launches.example")
            << QStringLiteral("Test — 12 мая 2025 • 11:30 (UTC)\nhttps://launches.example/launch/");
    }
    void shareText()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, utc);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        const Launch launch = launchFrom(record.constData());
        // The title and date line come from their own rules; here they only have to be joined right.
        const QString firstLine = launch.displayTitle() + QStringLiteral(" — ") + Dates::dateTimeLine(launch.net(), utc);
        QCOMPARE(firstLine, expected.section(QLatin1Char('\n'), 0, 0));
        QCOMPARE(LaunchDetailTexts::shareText(launch, utc, base), expected);
    }

    void precisionLabels_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("SEC") << "SEC" << "до секунды";
        QTest::newRow("MIN") << "MIN" << "до минуты";
        QTest::newRow("HR") << "HR" << "до часа";
        QTest::newRow("DAY") << "DAY" << "до дня";
        QTest::newRow("WK") << "WK" << "до недели";
        QTest::newRow("M") << "M" << "до месяца";
        QTest::newRow("MON") << "MON" << "до месяца";
        QTest::newRow("Q3") << "Q3" << "до квартала";
        QTest::newRow("H2") << "H2" << "до полугодия";
        QTest::newRow("Y") << "Y" << "до года";
        QTest::newRow("YR") << "YR" << "до года";
        QTest::newRow("unknown unchanged") << "XYZ" << "XYZ";
        QTest::newRow("case matters") << "min" << "min";
    }
    void precisionLabels()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(precisionLabel(code), label);
    }

    void windowNeedsBothEnds()
    {
        const Launch both = launchFrom(R"({"net":"2025-05-12T11:30:00Z","window_start":"2025-05-12T11:30:00Z",
            "window_end":"2025-05-13T13:45:00Z","net_precision":{"abbrev":"MIN"}})");
        // The end is given by its time only, also on another day.
        QCOMPARE(windowText(both, false), QStringLiteral("%1 — 16:45 (UTC+3)").arg(Dates::full(*both.windowStart(), false)));
        QCOMPARE(precisionLine(both), QStringLiteral("Точность даты: до минуты"));

        const Launch startOnly = launchFrom(R"({"net":"2025-05-12T11:30:00Z","window_start":"2025-05-12T11:30:00Z"})");
        QCOMPARE(windowText(startOnly, false), QString());
        QCOMPARE(precisionLine(startOnly), QString());
    }

    void weather_data()
    {
        QTest::addColumn<int>("probability");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("0 red") << 0 << QColor::fromRgba(0xFFE5484D);
        QTest::newRow("39 red") << 39 << QColor::fromRgba(0xFFE5484D);
        QTest::newRow("40 amber") << 40 << QColor::fromRgba(0xFFE9A23B);
        QTest::newRow("69 amber") << 69 << QColor::fromRgba(0xFFE9A23B);
        QTest::newRow("70 green") << 70 << QColor::fromRgba(0xFF1FB57A);
        QTest::newRow("100 green") << 100 << QColor::fromRgba(0xFF1FB57A);
    }
    void weather()
    {
        QFETCH(int, probability);
        QFETCH(QColor, colour);
        QCOMPARE(weatherColor(probability), colour);
        QCOMPARE(weatherText(probability), QStringLiteral("%1% благоприятно").arg(probability));
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 70.0 << "70";
        QTest::newRow("rounded up") << 3.66 << "3.7";
        QTest::newRow("rounded") << 549.054 << "549.1";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatNumber(value), text);
    }

    void specGrid_data()
    {
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<QStringList>("specs"); // "label=value"

        QTest::newRow("full") << QByteArray(R"({"full_name":"Falcon 9 Block 5","length":70,"diameter":3.66,
            "launch_mass":549.054,"to_thrust":7607,"leo_capacity":22800,"gto_capacity":8300,"launch_cost":62000000,
            "maiden_flight":"2018-05-11","total_launch_count":412,"successful_launches":410})")
            << QStringList{"Высота=70 м", "Диаметр=3.7 м", "Стартовая масса=549.1 т", "Тяга на старте=7607 кН",
                           "На НОО=22800 кг", "На ГПО=8300 кг", "Стоимость пуска=$62 млн",
                           "Первый полёт=2018-05-11", "Всего пусков=412", "Успешных=410"};
        QTest::newRow("zero measures shown, zero capacities and cost left out")
            << QByteArray(R"({"length":0,"diameter":0,"launch_mass":0,"to_thrust":0,"leo_capacity":0,
                "gto_capacity":0,"launch_cost":0,"total_launch_count":0})")
            << QStringList{"Высота=0 м", "Диаметр=0 м", "Стартовая масса=0 т", "Тяга на старте=0 кН", "Всего пусков=0"};
        QTest::newRow("maiden flight only") << QByteArray(R"({"maiden_flight":"1957-10-04"})")
                                            << QStringList{"Первый полёт=1957-10-04"};
        QTest::newRow("nothing") << QByteArray(R"({"full_name":"Vostok"})") << QStringList{};
    }
    void specGrid()
    {
        QFETCH(QByteArray, configuration);
        QFETCH(QStringList, specs);
        QStringList shown;
        for (const Spec &spec : rocketSpecs(configurationFrom(configuration.constData())))
            shown << spec.label + QLatin1Char('=') + spec.value;
        QCOMPARE(shown, specs);
    }

    void specTitle()
    {
        QCOMPARE(rocketSpecsTitle(configurationFrom(R"({"full_name":"Falcon 9 Block 5"})")),
                 QStringLiteral("Характеристики Falcon 9 Block 5"));
        QCOMPARE(rocketSpecsTitle(std::nullopt), QStringLiteral("Характеристики ракеты"));
        QCOMPARE(rocketSpecs(std::nullopt), QList<Spec>{});
    }

    void rocketLine()
    {
        QCOMPARE(LaunchDetailTexts::rocketLine(configurationFrom(
                     R"({"families":[{"name":"Falcon"}],"reusable":true,"total_launch_count":412})")),
                 QStringLiteral("Семейство Falcon • многоразовая • 412 запусков"));
        QCOMPARE(LaunchDetailTexts::rocketLine(configurationFrom(R"({"total_launch_count":1})")),
                 QStringLiteral("1 запуск"));
    }

    void summaryTagsSkipUnknownOrbit()
    {
        const Launch launch = launchFrom(R"({"name":"X","launch_service_provider":{"name":"Rocket Lab","abbrev":"RL"},
            "rocket":{"configuration":{"name":"Electron"}},
            "mission":{"name":"M","type":"Communications","orbit":{"name":"Unknown","abbrev":"N/A"}}})");
        QCOMPARE(summaryTags(launch).size(), 3);
        QVERIFY(!summaryTags(launch).contains(QStringLiteral("N/A")));
    }

    void placeCell()
    {
        QCOMPARE(placeCellValue(launchFrom(R"({"name":"X"})")), QStringLiteral("Не указана"));
        const Launch baikonur = launchFrom(R"({"pad":{"name":"Site 31/6","location":{
            "name":"Baikonur Cosmodrome, Republic of Kazakhstan","country":{"name":"Kazakhstan","alpha_2_code":"KZ"}}}})");
        QCOMPARE(placeCellValue(baikonur), baikonur.pad()->shortPlace() + QStringLiteral(", ")
                                               + baikonur.pad()->location()->country()->label());
    }

    void updatesCounter()
    {
        QCOMPARE(updatesCountLabel(7), QStringLiteral("7 записей"));
        QCOMPARE(updatesCountLabel(1), QStringLiteral("1 запись"));
        QCOMPARE(updatesCountLabel(3), QStringLiteral("3 записи"));
    }

    void stages_data()
    {
        QTest::addColumn<QByteArray>("stage");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::newRow("reused, landed") << QByteArray(R"({"launcher":{"serial_number":"B1062"},"launcher_flight_number":23,
            "reused":true,"landing":{"landing_location":{"name":"A Shortfall of Gravitas"},
            "type":{"name":"Autonomous Spaceport Drone Ship"}}})")
            << "Ускоритель B1062 • полёт №23"
            << "повторное использование • посадка: A Shortfall of Gravitas • Autonomous Spaceport Drone Ship";
        QTest::newRow("bare") << QByteArray("{}") << "Ускоритель " << "новый";
    }
    void stages()
    {
        QFETCH(QByteArray, stage);
        QFETCH(QString, title);
        QFETCH(QString, line);
        const LauncherStage parsed = LauncherStage::fromJson(json(stage.constData()));
        QCOMPARE(stageTitle(parsed), title);
        QCOMPARE(stageLine(parsed), line);
    }

    void payloads()
    {
        const PayloadFlight many = PayloadFlight::fromJson(json(R"({"payload":{"name":"Starlink V2 Mini",
            "type":{"name":"Communication Satellite"},"manufacturer":{"name":"SpaceX"},"mass":17400.4},
            "destination":"Low Earth Orbit","amount":24})"));
        QCOMPARE(payloadTitle(many), QStringLiteral("Starlink V2 Mini × 24"));
        QCOMPARE(payloadLine(many),
                 QStringLiteral("Communication Satellite • SpaceX • Low Earth Orbit • 17400 кг"));
    }

    void providerAndPadLines()
    {
        const Agency spacex = Agency::fromJson(json(R"({"name":"SpaceX","type":{"name":"Commercial"},
            "founding_year":2002,"total_launch_count":512})"));
        QCOMPARE(providerLine(spacex), spacex.typeLabel() + QStringLiteral(" • с 2002 • 512 запусков"));
        QCOMPARE(padLaunchesLabel(Pad::fromJson(json(R"({"total_launch_count":57})"))),
                 QStringLiteral("57 запусков с площадки"));
        QCOMPARE(padLaunchesLabel(Pad::fromJson(json("{}"))), QString());
    }
};

QTEST_GUILESS_MAIN(TestLaunchDetailTexts)
#include "tst_launch_detail_texts.moc"
