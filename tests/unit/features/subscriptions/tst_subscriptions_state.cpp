#include "features/subscriptions/data/subscriptions_state.h"

#include <QTest>

namespace {
SubscribedLaunch _snapshot(const QString &id, const QDateTime &net, const QString &title = QString(),
                           std::optional<QString> imageUrl = std::nullopt, std::optional<QString> place = std::nullopt)
{
    return SubscribedLaunch{id, title, net, imageUrl, place};
}

const QDateTime _july1 = QDateTime(QDate(2025, 7, 1), QTime(12, 30), Qt::UTC);
} // namespace

class TestSubscriptionsState : public QObject
{
    Q_OBJECT

private slots:
    void unreadableDocumentsGiveTheEmptyValue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("no entry") << QString();
        QTest::newRow("empty object") << QStringLiteral("{}");
        QTest::newRow("array") << QStringLiteral("[{\"launches\":[]}]");
        QTest::newRow("not json") << QStringLiteral("launches: 1");
        QTest::newRow("truncated") << QStringLiteral("{\"launches\":[{\"id\":\"a\",\"net\":\"2025-07-01T12:30:00Z\"}");
        QTest::newRow("string") << QStringLiteral("\"x\"");
        QTest::newRow("launches not a list") << QStringLiteral("{\"launches\":{\"id\":\"a\"},\"agencies\":null}");
    }

    void unreadableDocumentsGiveTheEmptyValue()
    {
        QFETCH(QString, stored);
        const SubscriptionsState state = SubscriptionsState::decode(stored);
        QCOMPARE(state, SubscriptionsState{});
        QCOMPARE(state.total(), 0);
    }

    void oddDocumentsLoadWhatIsUsable_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<SubscribedLaunch>>("launches");
        QTest::addColumn<QList<qint64>>("agencies");
        QTest::addColumn<QList<qint64>>("pads");
        QTest::newRow("only id and net")
            << QStringLiteral("{\"launches\":[{\"id\":\"a\",\"net\":\"2025-07-01T12:30:00Z\"}]}")
            << QList<SubscribedLaunch>{_snapshot(QStringLiteral("a"), _july1)} << QList<qint64>{} << QList<qint64>{};
        QTest::newRow("unusable snapshots dropped")
            << QStringLiteral("{\"launches\":[{\"id\":\"no-net\"},{\"id\":\"bad\",\"net\":\"soon\"},{\"id\":\"\","
                              "\"net\":\"2025-07-01T12:30:00Z\"},{\"net\":\"2025-07-01T12:30:00Z\"},7,null,"
                              "{\"id\":\"ok\",\"net\":\"2025-07-01T15:30:00+03:00\",\"title\":7,\"imageUrl\":\"\","
                              "\"place\":\"LC-39A\"}]}")
            << QList<SubscribedLaunch>{_snapshot(QStringLiteral("ok"), _july1, QStringLiteral("7"), std::nullopt,
                                                 QStringLiteral("LC-39A"))}
            << QList<qint64>{} << QList<qint64>{};
        QTest::newRow("whole numbers only, each once")
            << QStringLiteral("{\"agencies\":[1,2,2,\"3\",4.5,true,null,{},-7],\"pads\":[80,0.5,80]}")
            << QList<SubscribedLaunch>{} << QList<qint64>{1, 2, -7} << QList<qint64>{80};
        QTest::newRow("repeated id keeps the first place, the later data")
            << QStringLiteral("{\"launches\":[{\"id\":\"a\",\"net\":\"2025-07-01T12:30:00Z\",\"title\":\"old\"},"
                              "{\"id\":\"b\",\"net\":\"2025-07-01T12:30:00Z\"},"
                              "{\"id\":\"a\",\"net\":\"2025-07-01T12:30:00Z\",\"title\":\"new\"}]}")
            << QList<SubscribedLaunch>{_snapshot(QStringLiteral("a"), _july1, QStringLiteral("new")),
                                       _snapshot(QStringLiteral("b"), _july1)}
            << QList<qint64>{} << QList<qint64>{};
        QTest::newRow("odd id members are read as empty, the rest kept")
            << QStringLiteral("{\"launches\":[{\"id\":\"a\",\"net\":\"2025-07-01T12:30:00Z\"}],\"agencies\":\"121\","
                              "\"pads\":{\"1\":1}}")
            << QList<SubscribedLaunch>{_snapshot(QStringLiteral("a"), _july1)} << QList<qint64>{} << QList<qint64>{};
    }

    void oddDocumentsLoadWhatIsUsable()
    {
        QFETCH(QString, stored);
        QFETCH(QList<SubscribedLaunch>, launches);
        QFETCH(QList<qint64>, agencies);
        QFETCH(QList<qint64>, pads);
        const SubscriptionsState state = SubscriptionsState::decode(stored);
        QCOMPARE(state.launches, launches);
        QCOMPARE(state.agencyIds, agencies);
        QCOMPARE(state.padIds, pads);
    }

    void encodesTheStoredFormByteForByte()
    {
        SubscriptionsState state;
        state.launches = {_snapshot(QStringLiteral("f059d3e1"), _july1.toOffsetFromUtc(3 * 3600),
                                    QStringLiteral("SpaceX — \"Crew-11\" \\ Союз"), QStringLiteral("https://img/t.jpg"),
                                    QStringLiteral("Космодром Байконур")),
                          _snapshot(QStringLiteral("b"), _july1.addMSecs(45), QStringLiteral("line\nbreak"))};
        state.agencyIds = {121, 44};
        state.padIds = {87};
        const QString expected = QStringLiteral(
            "{\"launches\":[{\"id\":\"f059d3e1\",\"title\":\"SpaceX — \\\"Crew-11\\\" \\\\ Союз\",\"net\":"
            "\"2025-07-01T12:30:00.000Z\",\"imageUrl\":\"https://img/t.jpg\",\"place\":\"Космодром Байконур\"},"
            "{\"id\":\"b\",\"title\":\"line\\nbreak\",\"net\":\"2025-07-01T12:30:00.045Z\",\"imageUrl\":null,"
            "\"place\":null}],\"agencies\":[121,44],\"pads\":[87]}");
        QCOMPARE(state.encode(), expected);

        const SubscriptionsState decoded = SubscriptionsState::decode(expected);
        QCOMPARE(decoded.encode(), expected);
        QCOMPARE(decoded.launches.first().net, _july1);
    }

    // Years around the calendar's missing year 0 and at the edge of four digits stay put however
    // often the value is saved and loaded.
    void yearsSurviveSaveAndLoad_data()
    {
        QTest::addColumn<QString>("net");
        QTest::addColumn<int>("calendarYear");
        QTest::newRow("year 0") << QStringLiteral("0000-03-01T00:00:00.000Z") << -1;
        QTest::newRow("year -1") << QStringLiteral("-0001-12-31T23:59:59.999Z") << -2;
        QTest::newRow("year 1") << QStringLiteral("0001-01-01T00:00:00.000Z") << 1;
        QTest::newRow("year 9999") << QStringLiteral("9999-12-31T23:59:59.999Z") << 9999;
        QTest::newRow("year 10000") << QStringLiteral("+10000-01-01T00:00:00.000Z") << 10000;
    }

    void yearsSurviveSaveAndLoad()
    {
        QFETCH(QString, net);
        QFETCH(int, calendarYear);
        const QString stored = QStringLiteral("{\"launches\":[{\"id\":\"a\",\"title\":\"\",\"net\":\"%1\",\"imageUrl\":null,"
                                              "\"place\":null}],\"agencies\":[],\"pads\":[]}").arg(net);
        SubscriptionsState state = SubscriptionsState::decode(stored);
        QCOMPARE(state.launches.size(), 1);
        QCOMPARE(state.launches.first().net.date().year(), calendarYear);
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(state.encode(), stored);
            state = SubscriptionsState::decode(state.encode());
        }
    }

    void emptyValueEncodesEmptyCollections()
    {
        QCOMPARE(SubscriptionsState{}.encode(), QStringLiteral("{\"launches\":[],\"agencies\":[],\"pads\":[]}"));
    }

    void sortedLaunchesPutThePastFirst()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        SubscriptionsState state;
        state.launches = {_snapshot(QStringLiteral("tomorrow"), now.addDays(1)),
                          _snapshot(QStringLiteral("yesterday"), now.addDays(-1))};
        state.agencyIds = {1};
        const QList<SubscribedLaunch> sorted = state.sortedLaunches();
        QCOMPARE(sorted.first().id, QStringLiteral("yesterday"));
        QCOMPARE(sorted.last().id, QStringLiteral("tomorrow"));
        QCOMPARE(state.total(), 3);
    }
};

QTEST_GUILESS_MAIN(TestSubscriptionsState)
#include "tst_subscriptions_state.moc"
