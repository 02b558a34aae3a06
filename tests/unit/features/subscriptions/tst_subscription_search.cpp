#include "features/subscriptions/providers/subscription_search.h"

#include "fixture_json.h"

#include <QJsonArray>
#include <QTest>

using SubscriptionSearch::Fields;

namespace {
template <class Record>
QList<Record> fixtureRecords(const QString &path)
{
    QList<Record> records;
    for (const QJsonValue &value : fixtureObject(path).value(u"results").toArray())
        records.append(Record::fromJson(value.toObject()));
    return records;
}

template <class Record>
QList<qint64> idsOf(const QList<Record> &records)
{
    QList<qint64> ids;
    for (const Record &record : records)
        ids.append(record.id());
    return ids;
}

Pad _pad(qint64 id, const QString &name, const QJsonValue &count, const QJsonObject &extra = {})
{
    QJsonObject json = extra;
    json.insert(u"id", id);
    json.insert(u"name", name);
    json.insert(u"total_launch_count", count);
    return Pad::fromJson(json);
}

Launch _launch(int n, const QString &name, const QJsonObject &pad = {})
{
    QJsonObject json{{QStringLiteral("id"), QStringLiteral("launch-%1").arg(n)}, {QStringLiteral("name"), name},
                     {QStringLiteral("net"), QDateTime::currentDateTimeUtc().addDays(n).toString(Qt::ISODate)}};
    if (!pad.isEmpty())
        json.insert(u"pad", pad);
    return Launch::fromJson(json);
}

SubscribedLaunch _snapshot(const QString &id, const QString &title, int daysFromNow, std::optional<QString> place = {})
{
    return {id, title, QDateTime::currentDateTimeUtc().addDays(daysFromNow), std::nullopt, place};
}
} // namespace

class TestSubscriptionSearch : public QObject
{
    Q_OBJECT

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<bool>("expected");

        const Fields falcon{QStringLiteral("Falcon 9 Block 5 | Starlink"), std::nullopt};
        QTest::newRow("latin capitals with spaces around") << QStringLiteral("  FALCON  ") << falcon << true;
        QTest::newRow("lower-case query, capitalised field") << QStringLiteral("starlink") << falcon << true;
        QTest::newRow("cyrillic capitals") << QStringLiteral("РОСКОСМОС")
                                           << Fields{QStringLiteral("Роскосмос")} << true;
        QTest::newRow("cyrillic lower query, capital field") << QStringLiteral("байконур")
                                                             << Fields{QStringLiteral("БАЙКОНУР")} << true;
        QTest::newRow("capital yo folds to small yo") << QStringLiteral("ЗВЁЗДН")
                                                      << Fields{QStringLiteral("Звёздный городок")} << true;
        QTest::newRow("small yo matches capital yo") << QStringLiteral("ёж") << Fields{QStringLiteral("ЁЖИК")} << true;
        // No transliteration or folding beyond case: е is not ё.
        QTest::newRow("ye is not yo") << QStringLiteral("звезд") << Fields{QStringLiteral("Звёздный")} << false;
        QTest::newRow("matches a later field") << QStringLiteral("kazakh")
                                               << Fields{std::nullopt, QStringLiteral("1/5"), QStringLiteral("Kazakhstan")}
                                               << true;
        QTest::newRow("no match") << QStringLiteral("ariane") << falcon << false;
        QTest::newRow("absent fields never match") << QStringLiteral("a") << Fields{std::nullopt, std::nullopt} << false;
        QTest::newRow("empty query matches everything") << QString() << Fields{std::nullopt} << true;
        QTest::newRow("blank query matches everything") << QStringLiteral(" \t ") << Fields{} << true;
        QTest::newRow("inner spaces are kept") << QStringLiteral("falcon  9") << falcon << false;
    }

    void matches()
    {
        QFETCH(QString, query);
        QFETCH(Fields, fields);
        QFETCH(bool, expected);
        QCOMPARE(SubscriptionSearch::matches(query, fields), expected);
    }

    void agenciesByLaunchCountThenFollowedFirst()
    {
        const QList<Agency> all = fixtureRecords<Agency>(QStringLiteral("handmade/ll2_agencies_featured.json"));
        const QList<Agency> byCount = SubscriptionSearch::agencies(all, {}, QString());
        QCOMPARE(byCount.size(), all.size());
        for (qsizetype i = 1; i < byCount.size(); ++i)
            QVERIFY(byCount[i - 1].totalLaunchCount().value_or(0) >= byCount[i].totalLaunchCount().value_or(0));

        SubscriptionsState state;
        state.agencyIds = {byCount[2].id()};
        const QList<Agency> followed = SubscriptionSearch::agencies(all, state, QString());
        QCOMPARE(followed.first().id(), byCount[2].id());
        QCOMPARE(followed.mid(1), QList<Agency>(byCount.mid(0, 2)) + byCount.mid(3));
    }

    void agencyFoundThroughItsCountryOnly()
    {
        const QList<Agency> all = fixtureRecords<Agency>(QStringLiteral("handmade/ll2_agencies_featured.json"));
        // "Russian Federation" is only the country; the name says "Federal".
        const QList<Agency> found = SubscriptionSearch::agencies(all, {}, QStringLiteral(" FEDERATION "));
        QCOMPARE(idsOf(found), QList<qint64>{63});
    }

    void followedPadsFirstBusierFirstMissingCountAsZero()
    {
        const QList<Pad> all{_pad(1, QStringLiteral("A"), 10), _pad(2, QStringLiteral("B"), QJsonValue()),
                             _pad(3, QStringLiteral("C"), 50), _pad(4, QStringLiteral("D"), 3),
                             _pad(5, QStringLiteral("E"), QJsonValue())};
        SubscriptionsState state;
        state.padIds = {2, 4};
        // Followed: D (3) before B (no count); the rest: C, A, then E (no count).
        QCOMPARE(idsOf(SubscriptionSearch::pads(all, state, QString())), (QList<qint64>{4, 2, 3, 1, 5}));
    }

    void padsSearchNameLocationAndCountry_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("by name") << QStringLiteral("complex 40") << QList<qint64>{80};
        QTest::newRow("by location") << QStringLiteral("BAIKONUR") << QList<qint64>{32};
        QTest::newRow("by country") << QStringLiteral("new zealand") << QList<qint64>{65};
        QTest::newRow("nothing") << QStringLiteral("луна") << QList<qint64>{};
    }

    void padsSearchNameLocationAndCountry()
    {
        QFETCH(QString, query);
        QFETCH(QList<qint64>, expected);
        const QList<Pad> all = fixtureRecords<Pad>(QStringLiteral("handmade/ll2_pads_active.json"));
        QCOMPARE(idsOf(SubscriptionSearch::pads(all, {}, query)), expected);
    }

    void recommendationsSkipFollowedAndStopAtTwelve()
    {
        QList<Launch> upcoming;
        for (int n = 1; n <= 20; ++n)
            upcoming.append(_launch(n, QStringLiteral("Falcon 9 | Group %1").arg(n)));
        SubscriptionsState state;
        state.launches = {SubscribedLaunch::fromLaunch(upcoming[0]), SubscribedLaunch::fromLaunch(upcoming[3])};

        const QList<Launch> shown = SubscriptionSearch::recommendations(upcoming, state, QStringLiteral("FALCON"));
        QCOMPARE(shown.size(), SubscriptionSearch::maxRecommendations);
        QCOMPARE(shown.first().id(), QStringLiteral("launch-2"));
        QCOMPARE(shown[2].id(), QStringLiteral("launch-5"));
        QCOMPARE(shown.last().id(), QStringLiteral("launch-14"));
    }

    void recommendationPlaceIsTheLocationElseThePad()
    {
        const QList<Launch> upcoming{
            _launch(1, QStringLiteral("One"), {{QStringLiteral("name"), QStringLiteral("LC-39A")},
                                               {QStringLiteral("location"), QJsonObject{{QStringLiteral("name"), QStringLiteral("Kennedy Space Center, FL, USA")}}}}),
            _launch(2, QStringLiteral("Two"), {{QStringLiteral("name"), QStringLiteral("Kennedy pad")}})};
        QCOMPARE(SubscriptionSearch::recommendations(upcoming, {}, QStringLiteral("kennedy")).size(), 2);
        // With a location the pad's own name is not searched.
        QCOMPARE(SubscriptionSearch::recommendations(upcoming, {}, QStringLiteral("lc-39a")).size(), 0);
    }

    void followedLaunchesEarliestFirstByTitleOrPlace()
    {
        SubscriptionsState state;
        state.launches = {_snapshot(QStringLiteral("late"), QStringLiteral("falcon heavy"), 3),
                          _snapshot(QStringLiteral("past"), QStringLiteral("Союз"), -1, QStringLiteral("Байконур")),
                          _snapshot(QStringLiteral("soon"), QStringLiteral("Electron"), 1)};
        const auto ids = [](const QList<SubscribedLaunch> &launches) {
            QStringList result;
            for (const SubscribedLaunch &launch : launches)
                result << launch.id;
            return result;
        };
        QCOMPARE(ids(SubscriptionSearch::followedLaunches(state, QString())),
                 (QStringList{QStringLiteral("past"), QStringLiteral("soon"), QStringLiteral("late")}));
        QCOMPARE(ids(SubscriptionSearch::followedLaunches(state, QStringLiteral("  FALCON "))), QStringList{QStringLiteral("late")});
        QCOMPARE(ids(SubscriptionSearch::followedLaunches(state, QStringLiteral("БАЙКОНУР"))), QStringList{QStringLiteral("past")});
    }
};

QTEST_GUILESS_MAIN(TestSubscriptionSearch)
#include "tst_subscription_search.moc"
