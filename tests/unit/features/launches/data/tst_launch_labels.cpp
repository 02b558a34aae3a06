// Russian labels and derived values of launch records.
#include "features/launches/data/launch_labels.h"
#include "features/launches/data/launch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

Agency agency(const QString &abbrev, const QString &name, const QString &type = QString())
{
    return Agency::fromJson(QJsonObject{{"abbrev", abbrev}, {"name", name}, {"type", QJsonObject{{"name", type}}}});
}

Launch launchWithStatus(const QString &abbrev, const QDateTime &net)
{
    return Launch::fromJson(QJsonObject{{"status", QJsonObject{{"abbrev", abbrev}}},
                                        {"net", net.toString(Qt::ISODate)}});
}

// A launch with the given video links and priorities, in service order.
Launch withVideos(const QList<QPair<QString, int>> &videos)
{
    QJsonArray list;
    for (const auto &[url, priority] : videos)
        list.append(QJsonObject{{"url", url}, {"priority", priority}});
    return Launch::fromJson(QJsonObject{{"vid_urls", list}});
}

} // namespace

class TestLaunchLabels : public QObject
{
    Q_OBJECT

private slots:
    void vocabulary_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("label");
        QTest::newRow("mission type") << "mission" << "Communications" << QStringLiteral("Связь");
        QTest::newRow("mission secret") << "mission" << "Government/Top Secret" << QStringLiteral("Гос. / секретно");
        QTest::newRow("mission unknown") << "mission" << "Unknown" << QStringLiteral("Не уточнено");
        QTest::newRow("mission not in table") << "mission" << "Asteroid Mining" << "Asteroid Mining";
        QTest::newRow("mission case") << "mission" << "communications" << "communications";
        QTest::newRow("orbit") << "orbit" << "SSO" << QStringLiteral("Солнечно-синхронная орбита");
        QTest::newRow("orbit lunar") << "orbit" << "Lunar Orbit" << QStringLiteral("Окололунная орбита");
        QTest::newRow("agency type") << "type" << "Commercial" << QStringLiteral("Частная космическая компания");
        QTest::newRow("agency type unknown") << "type" << "Military" << "Military";
        QTest::newRow("country") << "country" << "KP" << QStringLiteral("КНДР");
        QTest::newRow("country French Guiana") << "country" << "GF" << QStringLiteral("Французская Гвиана");
        QTest::newRow("country not in table") << "country" << "UA" << "Name from service";
    }

    void vocabulary()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, label);
        QString read;
        if (kind == "mission")
            read = missionTypeLabel(input);
        else if (kind == "orbit")
            read = orbitLabel(input, QStringLiteral("name"));
        else if (kind == "type")
            read = agency("X", "Agency", input).typeLabel();
        else
            read = Country::fromJson(QJsonObject{{"alpha_2_code", input}, {"name", "Name from service"}})->label();
        QCOMPARE(read, label);
    }

    void timelineLabel_data()
    {
        QTest::addColumn<QString>("abbrev");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("label");
        QTest::newRow("known") << "MECO" << "Main engine cut off"
                               << QStringLiteral("Выключение двигателей первой ступени (MECO)");
        QTest::newRow("known alias") << "Go-No Go Poll" << "" << QStringLiteral("Опрос готовности");
        QTest::newRow("unknown uses description") << "Stage 2 Separation" << "Second stage separates"
                                                  << "Second stage separates";
        QTest::newRow("unknown without description") << "Fairing Jettison" << "" << "Fairing Jettison";
    }

    void timelineLabel()
    {
        QFETCH(QString, abbrev);
        QFETCH(QString, description);
        QFETCH(QString, label);
        QCOMPARE(::timelineLabel(abbrev, description), label);
    }

    void orbitLabelFallbacks()
    {
        QCOMPARE(orbitLabel(QStringLiteral("ES-L1"), QStringLiteral("Sun–Earth L1")), QStringLiteral("Sun–Earth L1"));
        QCOMPARE(orbitLabel(QStringLiteral("ES-L1"), std::nullopt), QStringLiteral("ES-L1"));
        QCOMPARE(orbitLabel(std::nullopt, QStringLiteral("Sun–Earth L1")), QStringLiteral("Sun–Earth L1"));
        QCOMPARE(orbitLabel(std::nullopt, std::nullopt), QStringLiteral("Орбита не указана"));
    }

    void agencyNames_data()
    {
        QTest::addColumn<QString>("abbrev");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("displayName");
        QTest::newRow("SpaceX") << "SpX" << "SpaceX" << "SpaceX";
        QTest::newRow("Roscosmos") << "RFSA" << QStringLiteral("Роскосмос") << QStringLiteral("Роскосмос");
        QTest::newRow("ULA differs") << "ULA" << "ULA" << "United Launch Alliance";
        QTest::newRow("display only") << "KhSC" << "KhSC" << QStringLiteral("Центр Хруничева");
        QTest::newRow("display only quoted") << "RSCE" << "RSCE" << QStringLiteral("РКК «Энергия»");
        QTest::newRow("abbreviation as short name") << "VKO" << "VKO" << "Full Agency Name";
        QTest::newRow("twelve characters") << "ABCDEFGHIJKL" << "ABCDEFGHIJKL" << "Full Agency Name";
        QTest::newRow("thirteen characters") << "ABCDEFGHIJKLM" << "Full Agency Name" << "Full Agency Name";
        QTest::newRow("empty abbreviation") << "" << "Full Agency Name" << "Full Agency Name";
        QTest::newRow("case matters") << "spx" << "spx" << "Full Agency Name";
    }

    void agencyNames()
    {
        QFETCH(QString, abbrev);
        QFETCH(QString, shortName);
        QFETCH(QString, displayName);
        const Agency read = agency(abbrev, QStringLiteral("Full Agency Name"));
        QCOMPARE(read.shortName(), shortName);
        QCOMPARE(read.displayName(), displayName);
    }

    void shortPlace_data()
    {
        QTest::addColumn<QByteArray>("pad");
        QTest::addColumn<QString>("place");
        QTest::newRow("three parts") << QByteArray(R"({"location": {"name": "Cape Canaveral SFS, FL, USA"}})")
                                     << "Cape Canaveral SFS, FL";
        QTest::newRow("two parts") << QByteArray(R"({"location": {"name": "Baikonur Cosmodrome, Republic of Kazakhstan"}})")
                                   << "Baikonur Cosmodrome";
        QTest::newRow("no comma") << QByteArray(R"({"location": {"name": "Somewhere"}})") << "Somewhere";
        QTest::newRow("trailing comma") << QByteArray(R"({"location": {"name": " Site ,"}})") << "Site";
        QTest::newRow("no location") << QByteArray(R"({"name": "LC-39A"})") << "LC-39A";
    }

    void shortPlace()
    {
        QFETCH(QByteArray, pad);
        QFETCH(QString, place);
        QCOMPARE(Pad::fromJson(json(pad)).shortPlace(), place);
    }

    void youtubeId_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<std::optional<QString>>("id");
        using Id = std::optional<QString>;
        QTest::newRow("watch") << "https://www.youtube.com/watch?v=abc123" << Id("abc123");
        QTest::newRow("mobile") << "https://m.youtube.com/watch?v=abc123&t=5" << Id("abc123");
        QTest::newRow("no www") << "https://youtube.com/watch?v=abc123" << Id("abc123");
        QTest::newRow("live") << "https://www.youtube.com/live/xyz" << Id("xyz");
        QTest::newRow("embed") << "https://www.youtube.com/embed/xyz?autoplay=1" << Id("xyz");
        QTest::newRow("shorts") << "https://youtube.com/shorts/xyz" << Id("xyz");
        QTest::newRow("watch without v") << "https://www.youtube.com/watch" << Id();
        QTest::newRow("empty v") << "https://www.youtube.com/watch?v=" << Id();
        QTest::newRow("channel") << "https://www.youtube.com/channel/UC1" << Id();
        QTest::newRow("live alone") << "https://www.youtube.com/live" << Id();
        QTest::newRow("short link") << "https://youtu.be/abc%2D1?t=3" << Id("abc-1");
        QTest::newRow("short link without path") << "https://youtu.be/" << Id();
        QTest::newRow("other host") << "https://x.com/i/broadcasts/1kvJ?v=abc" << Id();
        QTest::newRow("look-alike host") << "https://notyoutube.com/watch?v=abc" << Id();
        QTest::newRow("not an address") << "http://[::1" << Id();
        QTest::newRow("empty") << "" << Id();
    }

    void youtubeId()
    {
        QFETCH(QString, url);
        QFETCH(std::optional<QString>, id);
        QCOMPARE(VidUrl::fromJson(QJsonObject{{"url", url}}).youtubeId(), id);
    }

    void primaryVideo()
    {
        const Launch noYoutube = withVideos({{"https://x.com/a", 1}, {"https://vimeo.com/b", 5}});
        QVERIFY(!noYoutube.primaryYoutube());
        QCOMPARE(noYoutube.primaryVideo()->url(), QStringLiteral("https://vimeo.com/b"));
        QVERIFY(noYoutube.hasVideo());

        const Launch mixed =
            withVideos({{"https://youtu.be/low", 1}, {"https://x.com/a", 9}, {"https://youtu.be/high", 5}});
        QCOMPARE(mixed.primaryYoutube()->youtubeId(), QStringLiteral("high"));
        QCOMPARE(mixed.primaryVideo()->youtubeId(), QStringLiteral("high"));

        const Launch none = Launch::fromJson(QJsonObject());
        QVERIFY(!none.primaryVideo() && !none.hasVideo());
    }

    void displayTitle_data()
    {
        QTest::addColumn<QByteArray>("launch");
        QTest::addColumn<QString>("title");
        QTest::newRow("provider and mission")
            << QByteArray(R"({"name": "Falcon 9 Block 5 | Starlink Group 6-12",
                 "launch_service_provider": {"abbrev": "SpX", "name": "SpaceX"},
                 "mission": {"name": "Starlink Group 6-12"}})")
            << QStringLiteral("SpaceX — Starlink Group 6-12");
        QTest::newRow("empty mission name")
            << QByteArray(R"({"name": "Launch name", "launch_service_provider": {"abbrev": "SpX"}, "mission": {}})")
            << "Launch name";
        QTest::newRow("no provider") << QByteArray(R"({"name": "Launch name", "mission": {"name": "M"}})")
                                     << "Launch name";
    }

    void displayTitle()
    {
        QFETCH(QByteArray, launch);
        QFETCH(QString, title);
        QCOMPARE(Launch::fromJson(json(launch)).displayTitle(), title);
    }

    void rocketName_data()
    {
        QTest::addColumn<QByteArray>("launch");
        QTest::addColumn<QString>("name");
        QTest::newRow("configuration") << QByteArray(R"({"name": "A | B",
            "rocket": {"configuration": {"full_name": "Falcon 9 Block 5"}}})") << "Falcon 9 Block 5";
        QTest::newRow("from launch name") << QByteArray(R"({"name": "Falcon 9 Block 5 | Starlink Group 6-12"})")
                                          << "Falcon 9 Block 5";
        QTest::newRow("first bar only") << QByteArray(R"({"name": " Electron | A | B"})") << "Electron";
        QTest::newRow("no bar") << QByteArray(R"({"name": "  Just a name "})") << "Just a name";
    }

    void rocketName()
    {
        QFETCH(QByteArray, launch);
        QFETCH(QString, name);
        QCOMPARE(Launch::fromJson(json(launch)).rocketName(), name);
    }

    void canSubscribe_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("netFromNowSeconds");
        QTest::addColumn<bool>("can");
        QTest::newRow("go ahead") << "Go" << 60 << true;
        QTest::newRow("tbd ahead") << "TBD" << 60 << true;
        QTest::newRow("tbc ahead") << "TBC" << 60 << true;
        QTest::newRow("hold ahead") << "Hold" << 60 << true;
        QTest::newRow("go passed") << "Go" << -60 << false;
        QTest::newRow("go exactly now") << "Go" << 0 << false;
        QTest::newRow("success") << "Success" << 60 << false;
        QTest::newRow("failure") << "Failure" << 60 << false;
        QTest::newRow("partial failure") << "Partial Failure" << 60 << false;
        QTest::newRow("in flight") << "In Flight" << 60 << false;
        QTest::newRow("unknown") << "Scrubbed" << 60 << false;
    }

    void canSubscribe()
    {
        QFETCH(QString, status);
        QFETCH(int, netFromNowSeconds);
        QFETCH(bool, can);
        const QDateTime now(QDate(2025, 7, 5), QTime(12, 0), Qt::UTC);
        QCOMPARE(launchWithStatus(status, now.addSecs(netFromNowSeconds)).canSubscribe(now), can);
    }

    void syntheticTimeline_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<qint64>>("offsetsSeconds");
        QTest::newRow("window around net")
            << QByteArray(R"("window_start": "2025-07-05T11:00:00Z", "window_end": "2025-07-05T13:00:00Z")")
            << QStringList{QStringLiteral("Открытие пускового окна"), QStringLiteral("Финальная проверка систем"),
                           QStringLiteral("Старт"), QStringLiteral("Закрытие пускового окна")}
            << QList<qint64>{-3600, -600, 0, 3600};
        QTest::newRow("instantaneous window")
            << QByteArray(R"("window_start": "2025-07-05T12:00:00Z", "window_end": "2025-07-05T12:00:00Z")")
            << QStringList{QStringLiteral("Финальная проверка систем"), QStringLiteral("Старт")}
            << QList<qint64>{-600, 0};
        QTest::newRow("short window keeps its order")
            << QByteArray(R"("window_start": "2025-07-05T11:55:00Z")")
            << QStringList{QStringLiteral("Открытие пускового окна"), QStringLiteral("Финальная проверка систем"),
                           QStringLiteral("Старт")}
            << QList<qint64>{-300, -600, 0};
    }

    void syntheticTimeline()
    {
        QFETCH(QByteArray, window);
        QFETCH(QStringList, labels);
        QFETCH(QList<qint64>, offsetsSeconds);
        const Launch launch = Launch::fromJson(json(R"({"net": "2025-07-05T12:00:00Z", )" + window + "}"));
        QVERIFY(launch.timelineIsSynthetic());
        QStringList readLabels;
        QList<qint64> readOffsets;
        for (const TimelineEvent &event : launch.effectiveTimeline()) {
            readLabels.append(event.label());
            readOffsets.append(std::chrono::duration_cast<std::chrono::seconds>(event.offset()).count());
            QVERIFY(!event.description());
        }
        QCOMPARE(readLabels, labels);
        QCOMPARE(readOffsets, offsetsSeconds);
        QCOMPARE(launch.effectiveTimeline().first().tLabel().left(2), QStringLiteral("T-"));
    }

    void gadgetPropertiesForViews()
    {
        const Launch launch = Launch::fromJson(json(R"({"name": "N", "probability": 80,
            "launch_service_provider": {"abbrev": "SpX"}, "mission": {"name": "M"}})"));
        const QMetaObject &meta = Launch::staticMetaObject;
        const auto property = [&](const char *name) {
            return meta.property(meta.indexOfProperty(name)).readOnGadget(&launch);
        };
        QCOMPARE(property("displayTitle").toString(), QStringLiteral("SpaceX — M"));
        QCOMPARE(property("probability").toLongLong(), 80);
        QVERIFY(!property("weatherConcerns").isValid());
        QCOMPARE(property("provider").value<Agency>().shortName(), QStringLiteral("SpaceX"));
        QVERIFY(!meta.property(meta.indexOfProperty("name")).isWritable());
    }
};

QTEST_GUILESS_MAIN(TestLaunchLabels)
#include "tst_launch_labels.moc"
