#include "await_future.h"

#include "core/network/json_cache.h"
#include "core/storage/prefs_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(StoredAnswer)

namespace {
const QString address = QStringLiteral("https://h.example/v4/articles/?limit=30");
}

class JsonCacheTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PrefsStore> m_prefs;
    QDateTime m_now = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1751716800123), Qt::UTC);
    std::unique_ptr<JsonCache> m_cache;

private slots:
    void init()
    {
        QString error;
        m_prefs = PrefsStore::open(m_dir.filePath(QStringLiteral("%1.sqlite3").arg(QTest::currentTestFunction())),
                                   &error);
        QVERIFY2(m_prefs, qPrintable(error));
        m_cache = std::make_unique<JsonCache>(m_prefs.get(), [this] { return m_now; });
    }

    void writeStoresTimeStampThenBodyWithoutWhiteSpace()
    {
        const QString body = QStringLiteral("a\"b\\c\n\t\x01/Юж");
        QVERIFY(awaitFuture(m_cache->write(address, body)));
        QCOMPARE(*m_prefs->getString("cache:" + address),
                 QStringLiteral("{\"ts\":1751716800123,\"body\":\"a\\\"b\\\\c\\n\\t\\u0001/Юж\"}"));
        const auto entry = m_cache->read(address);
        QVERIFY(entry);
        QCOMPARE(entry->body, body);
        QCOMPARE(entry->savedAt, m_now);
    }

    void malformedEntryReadsAsNone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not json") << "not json";
        QTest::newRow("list") << R"(["x"])";
        QTest::newRow("real time stamp") << R"({"ts":1.5,"body":"{}"})";
        QTest::newRow("text time stamp") << R"({"ts":"1","body":"{}"})";
        QTest::newRow("body not a text") << R"({"ts":1,"body":{}})";
        QTest::newRow("no time stamp") << R"({"body":"{}"})";
        QTest::newRow("text after the entry") << R"({"ts":1,"body":"{}"}x)";
        QTest::newRow("short unicode escape") << "{\"ts\":1,\"body\":\"\\u12\"}";
        QTest::newRow("unclosed body") << "{\"ts\":1,\"body\":\"{}";
    }

    // Entries written by hand or by another writer in any valid JSON form read the same as
    // the form this cache writes.
    void otherFormsOfAnEntryRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("body");
        QTest::newRow("this cache's form, every escape")
            << QStringLiteral("{\"ts\":5,\"body\":\"q\\\"b\\\\s\\/n\\nt\\tu\\u00e9\\ud83d\\ude80\"}")
            << QString::fromUtf8("q\"b\\s/n\nt\tué🚀");
        QTest::newRow("spaces") << R"({ "ts": 5, "body": "{}" })" << "{}";
        QTest::newRow("members the other way round") << R"({"body":"{}","ts":5})" << "{}";
    }
    void otherFormsOfAnEntryRead()
    {
        QFETCH(QString, stored);
        QFETCH(QString, body);
        m_prefs->setString("cache:" + address, stored);
        const auto entry = m_cache->read(address);
        QVERIFY(entry);
        QCOMPARE(entry->body, body);
        QCOMPARE(entry->savedAt.toMSecsSinceEpoch(), 5);
    }

    void malformedEntryReadsAsNone()
    {
        QFETCH(QString, stored);
        m_prefs->setString("cache:" + address, stored);
        QVERIFY(!m_cache->read(address));
        QCOMPARE(m_cache->entryCount(), 1);
    }

    // Time stamps no clock of this application wrote count as stale, however the age works out.
    void timeStampOutsideASensibleRangeIsStale_data()
    {
        const qint64 now = m_now.toMSecsSinceEpoch();
        const qint64 day = 24 * 3600 * 1000;
        QTest::addColumn<qint64>("ts");
        QTest::addColumn<bool>("fresh");
        QTest::newRow("smallest integer") << std::numeric_limits<qint64>::min() << false;
        QTest::newRow("before 1970") << qint64(-1) << false;
        QTest::newRow("just now") << now << true;
        QTest::newRow("a day ahead") << now + day << true;
        QTest::newRow("more than a day ahead") << now + day + 1 << false;
        QTest::newRow("largest integer") << std::numeric_limits<qint64>::max() << false;
        QTest::newRow("1970, old") << qint64(0) << false;
    }

    void timeStampOutsideASensibleRangeIsStale()
    {
        QFETCH(qint64, ts);
        QFETCH(bool, fresh);
        m_prefs->setString("cache:" + address, QStringLiteral("{\"ts\":%1,\"body\":\"{}\"}").arg(ts));
        const auto entry = m_cache->read(address);
        QVERIFY(entry);
        QCOMPARE(entry->body, QStringLiteral("{}"));
        QCOMPARE(entry->isFresh(std::chrono::hours(1), m_now), fresh);
    }

    void clearRemovesOnlyCacheEntries()
    {
        m_prefs->setString("cache:" + address, "not json");
        m_cache->write(address + "&page=2", "{}");
        m_prefs->setString("settings.theme", "dark");
        m_prefs->setString("subscriptions.v1", "{}");
        m_prefs->setBool("settings.useUtc", true);
        QCOMPARE(m_cache->entryCount(), 2);

        QVERIFY(awaitFuture(m_cache->clear()));
        QCOMPARE(m_cache->entryCount(), 0);
        QCOMPARE(m_prefs->keys().size(), 3);

        // The removals reached the disk.
        const QString path = m_dir.filePath(QStringLiteral("clearRemovesOnlyCacheEntries.sqlite3"));
        m_cache.reset();
        m_prefs.reset();
        QString error;
        auto reopened = PrefsStore::open(path, &error);
        QVERIFY(reopened);
        auto keys = reopened->keys();
        keys.sort();
        QCOMPARE(keys, QStringList({"settings.theme", "settings.useUtc", "subscriptions.v1"}));
    }

    // Views show the count live: it announces every new or removed entry, and nothing else.
    void entryCountAnnouncesOnlyItsOwnChanges()
    {
        m_prefs->setString("cache:" + address, "{}");
        JsonCache cache(m_prefs.get(), [this] { return m_now; }); // counts what is already stored
        QCOMPARE(cache.entryCount(), 1);
        QSignalSpy changes(&cache, &JsonCache::entryCountChanged);

        cache.write(address + "&page=2", "{}");
        QCOMPARE(changes.size(), 1);
        QCOMPARE(cache.entryCount(), 2);

        cache.write(address + "&page=2", "{\"x\":1}"); // overwrites, the count stays
        m_prefs->setString("settings.theme", "dark");
        m_prefs->remove("settings.theme");
        m_prefs->remove("cache:https://h.example/never-stored");
        QCOMPARE(changes.size(), 1);

        QVERIFY(awaitFuture(cache.clear()));
        QCOMPARE(cache.entryCount(), 0);
        QCOMPARE(changes.size(), 3);
        QVERIFY(awaitFuture(cache.clear())); // nothing left to clear
        QCOMPARE(changes.size(), 3);
    }

    // What a start drops from a month of answers: the unreadable, the old, then the oldest
    // beyond the size; the lists shown first never.
    void answersToDropKeepsTheBound_data()
    {
        QTest::addColumn<QList<StoredAnswer>>("answers");
        QTest::addColumn<QStringList>("dropped");
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1751716800123), Qt::UTC);
        const auto daysAgo = [now](int days) { return std::optional(now.addDays(-days)); };
        QTest::newRow("all young and small: nothing goes")
            << QList<StoredAnswer>{{"a", daysAgo(0), 10}, {"b", daysAgo(14), 10}} << QStringList{};
        QTest::newRow("past fifteen days goes, exactly fifteen stays")
            << QList<StoredAnswer>{{"old", daysAgo(16), 10}, {"edge", daysAgo(15), 10}, {"new", daysAgo(1), 10}}
            << QStringList{"old"};
        QTest::newRow("an unreadable entry goes")
            << QList<StoredAnswer>{{"junk", std::nullopt, 10}, {"new", daysAgo(1), 10}} << QStringList{"junk"};
        QTest::newRow("over the size: oldest first until it fits")
            << QList<StoredAnswer>{{"mid", daysAgo(5), 50}, {"oldest", daysAgo(9), 50}, {"newest", daysAgo(1), 50}}
            << QStringList{"oldest", "mid"};
        QTest::newRow("kept lists count but never go, however old")
            << QList<StoredAnswer>{{"list", daysAgo(40), 60, true}, {"detail", daysAgo(2), 30}, {"search", daysAgo(1), 30}}
            << QStringList{"detail", "search"};
        QTest::newRow("a future time stamp is not old")
            << QList<StoredAnswer>{{"ahead", std::optional(now.addDays(3)), 10}} << QStringList{};
    }
    void answersToDropKeepsTheBound()
    {
        QFETCH(QList<StoredAnswer>, answers);
        QFETCH(QStringList, dropped);
        CacheBound bound;
        bound.maxCharacters = 80;
        QCOMPARE(answersToDrop(answers, m_now, bound), dropped);
    }

    // Trimming the store itself: the old and the damaged answers go from memory and disk, the
    // kept list and everything that is not a cached answer stay, and the count follows.
    void trimDropsOldAnswersOnly()
    {
        const QString list = address;
        const QString detail = QStringLiteral("https://h.example/2.3.0/launches/x/?mode=detailed");
        const QString search = QStringLiteral("https://h.example/2.3.0/launches/?search=y");
        m_prefs->setString("cache:" + list, JsonCache::entryText(m_now.addDays(-60).toMSecsSinceEpoch(), "{}"));
        m_prefs->setString("cache:" + detail, JsonCache::entryText(m_now.addDays(-20).toMSecsSinceEpoch(), "{}"));
        m_prefs->setString("cache:" + search, JsonCache::entryText(m_now.addDays(-2).toMSecsSinceEpoch(), "{}"));
        // Written by hand with its members the other way round: still read by its time stamp.
        m_prefs->setString("cache:" + search + "&page=2",
                           QStringLiteral("{\"body\":\"{}\",\"ts\":%1}").arg(m_now.addDays(-1).toMSecsSinceEpoch()));
        m_prefs->setString("cache:https://h.example/damaged", "{\"ts\":");
        m_prefs->setString("settings.theme", "dark");
        QCOMPARE(m_cache->entryCount(), 5);

        QVERIFY(awaitFuture(m_cache->trim({list})));
        QCOMPARE(m_cache->entryCount(), 3);
        QVERIFY(m_cache->read(list));
        QVERIFY(!m_cache->read(detail));
        QVERIFY(m_cache->read(search));
        QVERIFY(m_cache->read(search + "&page=2"));
        QCOMPARE(m_prefs->getString("settings.theme"), std::optional<QString>("dark"));

        const QString path = m_dir.filePath(QStringLiteral("trimDropsOldAnswersOnly.sqlite3"));
        m_cache.reset();
        m_prefs.reset();
        QString error;
        auto reopened = PrefsStore::open(path, &error);
        QVERIFY(reopened);
        QCOMPARE(reopened->keys().size(), 4);
    }
};

QTEST_GUILESS_MAIN(JsonCacheTest)
#include "tst_json_cache.moc"
