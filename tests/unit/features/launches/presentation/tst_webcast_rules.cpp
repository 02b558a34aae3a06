#include "features/launches/presentation/webcast/webcast_texts.h"

#include "fixture_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

Q_DECLARE_METATYPE(WebcastTexts::Marker)

namespace {

const QDateTime now = QDateTime(QDate(2026, 1, 10), QTime(12, 0), Qt::UTC);

QJsonArray videos(int count)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(QJsonObject{{"url", QStringLiteral("https://video.example/%1").arg(i)},
                                {"title", QStringLiteral("Видео %1").arg(i)}});
    return list;
}

Launch launchWith(const QJsonObject &fields)
{
    QJsonObject json{{"id", "l-1"}, {"name", "Falcon 9 Block 5 | Starlink Group 6-99"}, {"net", "2026-01-20T12:00:00Z"}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        json.insert(it.key(), it.value());
    return Launch::fromJson(json);
}

} // namespace

class TestWebcastRules : public QObject {
    Q_OBJECT
private slots:
    void relatedNewsQuery_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QString>("query");
        QTest::newRow("mission name wins, as given") << QJsonObject{{"mission", QJsonObject{{"name", " Starlink Group 6-99 "}}}}
                                           << " Starlink Group 6-99 ";
        QTest::newRow("after the last bar")
            << QJsonObject{{"name", "Long March 2C | Yaogan | 45 (batch 2) "}} << "45 (batch 2)";
        QTest::newRow("no bar: the whole name") << QJsonObject{{"name", "  Союз-2.1а «Прогресс МС-30» "}}
                                                << "Союз-2.1а «Прогресс МС-30»";
        QTest::newRow("nothing after the bar") << QJsonObject{{"name", "Electron |"}} << "";
    }
    void relatedNewsQuery()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(QString, query);
        QCOMPARE(WebcastTexts::relatedNewsQuery(launchWith(fields)), query);
    }

    void sourcesCaption_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("caption");
        QTest::newRow("0") << 0 << "источников";
        QTest::newRow("1") << 1 << "источник";
        QTest::newRow("2") << 2 << "источников";
        QTest::newRow("8") << 8 << "источников";
        QTest::newRow("21") << 21 << "источников";
    }
    void sourcesCaption()
    {
        QFETCH(int, count);
        QFETCH(QString, caption);
        QCOMPARE(WebcastTexts::sourcesCaption(count), caption);
    }

    void otherVideosSkipTheFirstAndKeepFive_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("urls");
        auto urls = [](int from, int to) {
            QStringList list;
            for (int i = from; i <= to; ++i)
                list << QStringLiteral("https://video.example/%1").arg(i);
            return list;
        };
        QTest::newRow("none") << 0 << QStringList();
        QTest::newRow("one") << 1 << QStringList();
        QTest::newRow("two") << 2 << urls(2, 2);
        QTest::newRow("six") << 6 << urls(2, 6);
        QTest::newRow("eight") << 8 << urls(2, 6);
    }
    void otherVideosSkipTheFirstAndKeepFive()
    {
        QFETCH(int, count);
        QFETCH(QStringList, urls);
        QStringList got;
        for (const VidUrl &video : WebcastTexts::otherVideos(launchWith({{"vid_urls", videos(count)}}).vidUrls()))
            got << video.url();
        QCOMPARE(got, urls);
    }

    void theFirstLinkIsSkippedEvenWhenAnotherIsPrimary()
    {
        const Launch launch = launchWith({{"vid_urls", QJsonArray{
            QJsonObject{{"url", "https://stream.example/live"}},
            QJsonObject{{"url", "https://www.youtube.com/watch?v=abcdefghijk"}}}}});
        QCOMPARE(launch.primaryVideo()->url(), QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
        const QList<VidUrl> others = WebcastTexts::otherVideos(launch.vidUrls());
        QCOMPARE(others.size(), 1);
        QCOMPARE(others.first().url(), QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
    }

    void headerMarker_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<WebcastTexts::Marker>("marker");
        const QJsonObject go{{"abbrev", "Go"}};
        const QJsonObject success{{"abbrev", "Success"}};
        QTest::newRow("live beats everything")
            << QJsonObject{{"webcast_live", true}, {"status", success}, {"net", "2025-01-01T00:00:00Z"}}
            << WebcastTexts::Marker::Live;
        QTest::newRow("upcoming and ahead") << QJsonObject{{"status", go}} << WebcastTexts::Marker::Countdown;
        QTest::newRow("go but already past")
            << QJsonObject{{"status", go}, {"net", "2026-01-09T12:00:00Z"}} << WebcastTexts::Marker::Recording;
        QTest::newRow("flown") << QJsonObject{{"status", success}} << WebcastTexts::Marker::Recording;
    }
    void headerMarker()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(WebcastTexts::Marker, marker);
        QCOMPARE(WebcastTexts::headerMarker(launchWith(fields), now), marker);
    }

    void videoTexts_data()
    {
        QTest::addColumn<QJsonObject>("video");
        QTest::addColumn<QString>("openLabel");
        QTest::addColumn<QString>("rowLabel");
        const QString url = "https://video.example/1";
        QTest::newRow("publisher and title")
            << QJsonObject{{"url", url}, {"title", "Запуск"}, {"publisher", "SpaceX"}, {"source", "youtube.com"}}
            << "Открыть трансляцию • SpaceX" << "Запуск";
        QTest::newRow("source only") << QJsonObject{{"url", url}, {"source", "youtube.com"}}
                                     << "Открыть трансляцию • youtube.com" << url;
        QTest::newRow("empty texts count as none")
            << QJsonObject{{"url", url}, {"title", ""}, {"publisher", ""}, {"source", ""}}
            << "Открыть трансляцию • внешний плеер" << url;
        QTest::newRow("publisher names the row without a title")
            << QJsonObject{{"url", url}, {"publisher", "NASA"}} << "Открыть трансляцию • NASA" << "NASA";
    }
    void videoTexts()
    {
        QFETCH(QJsonObject, video);
        QFETCH(QString, openLabel);
        QFETCH(QString, rowLabel);
        const VidUrl record = VidUrl::fromJson(video);
        QCOMPARE(WebcastTexts::openVideoLabel(record), openLabel);
        QCOMPARE(WebcastTexts::otherVideoLabel(record), rowLabel);
    }

    void aboutTexts()
    {
        const Launch withVideo = launchWith({{"mission", QJsonObject{{"name", "M"}, {"description", "О миссии"}}},
                                             {"vid_urls", QJsonArray{QJsonObject{{"url", "https://v.example"},
                                                                                 {"publisher", "SpaceX"},
                                                                                 {"description", "Об эфире"}}}}});
        QCOMPARE(WebcastTexts::broadcasterLine(withVideo), QStringLiteral("Трансляция: SpaceX"));
        QCOMPARE(WebcastTexts::broadcastDescription(withVideo), QStringLiteral("Об эфире"));

        const Launch missionOnly = launchWith({{"mission", QJsonObject{{"name", "M"}, {"description", "О миссии"}}}});
        QCOMPARE(WebcastTexts::broadcasterLine(missionOnly), QStringLiteral("Официальная трансляция"));
        QCOMPARE(WebcastTexts::broadcastDescription(missionOnly), QStringLiteral("О миссии"));
        QCOMPARE(WebcastTexts::broadcastDescription(launchWith({})), QString());
    }

    void startStatPrefersTheVideosStart()
    {
        const Launch withStart = launchWith({{"vid_urls", QJsonArray{QJsonObject{
            {"url", "https://v.example"}, {"start_time", "2026-01-20T11:35:00Z"}}}}});
        const WebcastTexts::StartStat video = WebcastTexts::startStat(withStart, true);
        QCOMPARE(video.value, QStringLiteral("11:35"));
        QCOMPARE(video.caption, QStringLiteral("начало эфира"));

        const WebcastTexts::StartStat net = WebcastTexts::startStat(launchWith({}), true);
        QCOMPARE(net.value, QStringLiteral("12:00"));
        QCOMPARE(net.caption, QStringLiteral("старт (UTC)"));
    }

    void starlinkFixture()
    {
        const Launch launch = Launch::fromJson(fixtureObject("ll2/launch_detailed_falcon9_starlink_6-99.json"));
        QCOMPARE(launch.vidUrls().size(), 4);
        QCOMPARE(WebcastTexts::sourcesCaption(launch.vidUrls().size()), QStringLiteral("источников"));
        QCOMPARE(WebcastTexts::otherVideos(launch.vidUrls()).size(), 3);
        QCOMPARE(WebcastTexts::relatedNewsQuery(launch), launch.mission()->name());
    }

    // The recorded Starlink launch ranks its X link first; the card plays the best-ranked
    // YouTube link and "Другие трансляции" still skips only the first-ranked link.
    void starlinkPrimaryVideoFollowsTheRanking_data()
    {
        QTest::addColumn<qint64>("xPriority");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QStringList>("others");
        const QString x = "https://x.com/i/broadcasts/1kvJpMElqrLxE";
        const QString nsf = "https://www.youtube.com/watch?v=JD05O8b1kKM";
        const QString sfn = "https://www.youtube.com/watch?v=HN03q45_ffo";
        const QString tsd = "https://www.youtube.com/watch?v=wqUA1Eg-QlU";
        QTest::newRow("X link ranked first, as recorded") << qint64(10) << nsf << QStringList{nsf, sfn, tsd};
        QTest::newRow("X link ranked last") << qint64(1) << nsf << QStringList{sfn, tsd, x};
    }
    void starlinkPrimaryVideoFollowsTheRanking()
    {
        QFETCH(qint64, xPriority);
        QFETCH(QString, primary);
        QFETCH(QStringList, others);
        QJsonObject json = fixtureObject("ll2/launch_detailed_falcon9_starlink_6-99.json");
        QJsonArray links = json.value("vid_urls").toArray();
        for (qsizetype i = 0; i < links.size(); ++i) {
            QJsonObject link = links.at(i).toObject();
            if (link.value("url").toString().startsWith("https://x.com/")) {
                link.insert("priority", xPriority);
                links.replace(i, link);
            }
        }
        json.insert("vid_urls", links);
        const Launch launch = Launch::fromJson(json);

        QCOMPARE(launch.primaryVideo()->url(), primary);
        QStringList got;
        for (const VidUrl &video : WebcastTexts::otherVideos(launch.vidUrls()))
            got << video.url();
        QCOMPARE(got, others);
    }
};

QTEST_GUILESS_MAIN(TestWebcastRules)
#include "tst_webcast_rules.moc"
