// Following launches, an agency and a pad through the Subscriptions section of the real
// window, then starting again over the same store.

#include "app_harness.h"
#include "screen_walk.h"
#include "features/subscriptions/providers/subscriptions_store.h"
#include "fake_services.h"
#include "upcoming_ahead.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QFont>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>

namespace {
// An empty string stands for a missing or hidden item as well as an empty text, since findIn
// passes over invisible items and accepts a null one. Comparing with a non-empty text therefore
// also proves that the item is visible.
QString textOf(QQuickItem *item, const QString &objectName)
{
    QQuickItem *text = AppHarness::findIn(item, objectName);
    return text ? QQmlProperty::read(text, QStringLiteral("text")).toString() : QString();
}

// Reads label where textOf reads text. The result is empty while no tag is visible, so
// QTRY_COMPARE can poll it before the tag appears.
QString countTagText(const AppHarness &app)
{
    QQuickItem *tag = app.find(QStringLiteral("countTag"));
    return tag ? QQmlProperty::read(tag, QStringLiteral("label")).toString() : QString();
}

// The titles come in screen order, top to bottom and then left to right, so lists taken from two
// windows can be compared directly.
QStringList followedTitles(const AppHarness &app)
{
    QStringList titles;
    for (QQuickItem *tile : app.findAll(QStringLiteral("followedTile")))
        titles << textOf(tile, QStringLiteral("title"));
    return titles;
}

} // namespace

class TestSubscriptionsJourney : public QObject
{
    Q_OBJECT

    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};

private slots:
    // Runs once before the journey. The upcoming launches response is set before either window is
    // built, so the first request already gets it.
    void initTestCase()
    {
        QVERIFY(m_services.start());
        m_services.setResponse(QStringLiteral("/2.3.0/launches/upcoming/"), upcomingInTheFuture());
    }

    // storeDir and the lists of earlier values sit outside the two blocks because they must
    // outlive the first window. Each block is one run of the application, and only the folder
    // passes from one to the other.
    void followedThingsSurviveARestart()
    {
        QTemporaryDir storeDir;
        QStringList titlesBefore;
        QList<qint64> agenciesBefore;
        QList<qint64> padsBefore;
        {
            // Leaving this block is the shutdown: the harness destroys the views and then flushes
            // the preferences, so the second harness opens a store that is already written.
            AppHarness app(storeDir.path(), m_services.baseUrl());
            app.window()->resize(400, 900);
            app.router()->go(QStringLiteral("/subscriptions"));
            QTRY_VERIFY(app.find(QStringLiteral("recommendedHeading")));
            // The app bar: 60 tall, its title in headline small at 24.
            QCOMPARE(app.find(QStringLiteral("appBar"))->height(), 60.0);
            QCOMPARE(app.find(QStringLiteral("appBarTitle"))->property("font").value<QFont>().pixelSize(), 24);
            // The search field's action key says "search".
            QCOMPARE(app.find(QStringLiteral("searchField"))->inputMethodQuery(Qt::ImEnterKeyType).toInt(),
                     int(Qt::EnterKeySearch));
            // The loop below follows two launches, so at least two rows must have loaded. The wait
            // is longer than the default five seconds of QTRY_VERIFY.
            QTRY_VERIFY_WITH_TIMEOUT(app.findAll(QStringLiteral("recommendedRow")).size() >= 2, 20000);
            QVERIFY(!app.find(QStringLiteral("countTag")));

            // Each followed launch leaves the recommendations, so the first row is new each time.
            for (int i = 0; i < 2; ++i) {
                // The rows are looked up again on each pass because following a launch changes the
                // list. The wait for i + 1 tiles, one and then two, keeps the next pass from
                // clicking before the last follow has taken effect.
                QQuickItem *toggle = AppHarness::findIn(app.findAll(QStringLiteral("recommendedRow")).first(), QStringLiteral("toggle"));
                QVERIFY(toggle);
                app.click(toggle);
                QTRY_COMPARE(app.findAll(QStringLiteral("followedTile")).size(), i + 1);
            }
            QTRY_COMPARE(countTagText(app), QStringLiteral("2 подписки"));

            chooseSubscriptionsTab(app, 1);
            QTRY_VERIFY(!app.findAll(QStringLiteral("agencyRow")).isEmpty());
            // A row below the top is chosen so that the move to first place can be seen.
            QQuickItem *thirdAgency = app.findAll(QStringLiteral("agencyRow")).at(2);
            // Read before the click, because the list is reordered afterwards and this item need
            // not show the same agency.
            const QString agencyName = textOf(thirdAgency, QStringLiteral("name"));
            app.click(AppHarness::findIn(thirdAgency, QStringLiteral("toggle")));
            // Following moves it to the top of the list.
            QTRY_COMPARE(textOf(app.findAll(QStringLiteral("agencyRow")).first(), QStringLiteral("name")), agencyName);
            // The screen gives only the name, so the id is taken from the store. It is compared
            // again once a pad is followed too, to show that this leaves the agencies alone.
            const QList<qint64> followedAgencies = app.scope().read(subscriptionsProvider)->value().agencyIds;
            QCOMPARE(followedAgencies.size(), 1);
            const qint64 agencyId = followedAgencies.first();

            chooseSubscriptionsTab(app, 2);
            QTRY_VERIFY(!app.findAll(QStringLiteral("padRow")).isEmpty());
            app.click(AppHarness::findIn(app.findAll(QStringLiteral("padRow")).first(), QStringLiteral("toggle")));
            // The tag counts across the tabs: two launches, one agency and one pad make 4.
            QTRY_COMPARE(countTagText(app), QStringLiteral("4 подписки"));

            chooseSubscriptionsTab(app, 0);
            // followedTitles takes a single snapshot without retrying, so both tiles must be back
            // before it is called.
            QTRY_COMPARE(app.findAll(QStringLiteral("followedTile")).size(), 2);
            titlesBefore = followedTitles(app);
            // The store belongs to this harness and must not be used after the block. Only the
            // copied id lists are kept for the second run.
            SubscriptionsStore *store = app.scope().read(subscriptionsProvider);
            agenciesBefore = store->value().agencyIds;
            padsBefore = store->value().padIds;
            QCOMPARE(agenciesBefore, QList<qint64>{agencyId});
            QCOMPARE(padsBefore.size(), 1);
            // Both followed launches have their reminders.
            QTRY_COMPARE(app.reminders().pending.size(), 2);
        }
        {
            // This harness gets a new fake reminder facility, so its log and pending reminders
            // start empty and what is asserted on them below comes from this run.
            AppHarness app(storeDir.path(), m_services.baseUrl());
            app.window()->resize(400, 900);
            app.router()->go(QStringLiteral("/subscriptions"));
            QTRY_COMPARE(countTagText(app), QStringLiteral("4 подписки"));
            QTRY_COMPARE(followedTitles(app), titlesBefore);
            SubscriptionsStore *store = app.scope().read(subscriptionsProvider);
            // Comparing whole lists checks the order of the ids as well as their values.
            QCOMPARE(store->value().agencyIds, agenciesBefore);
            QCOMPARE(store->value().padIds, padsBefore);

            chooseSubscriptionsTab(app, 2);
            QTRY_VERIFY(!app.findAll(QStringLiteral("padRow")).isEmpty());
            // The pad followed in the first run was the first row then, and it is expected to lead
            // the list again, marked as followed.
            QCOMPARE(QQmlProperty::read(app.findAll(QStringLiteral("padRow")).first(), QStringLiteral("followed")).toBool(), true);

            // Unfollowing a launch here cancels its reminder.
            chooseSubscriptionsTab(app, 0);
            QTRY_COMPARE(app.findAll(QStringLiteral("followedTile")).size(), 2);
            QTest::qWait(800); // the tiles have risen into place: a click lands where it aims
            app.click(AppHarness::findIn(app.findAll(QStringLiteral("followedTile")).first(), QStringLiteral("toggle")));
            QTRY_COMPARE(app.findAll(QStringLiteral("followedTile")).size(), 1);
            // One launch, one agency and one pad remain, so the count falls from 4 to 3.
            QTRY_COMPARE(countTagText(app), QStringLiteral("3 подписки"));
            // The condition is polled, so the emptiness check must come first: last() may not be
            // called on an empty log.
            QTRY_VERIFY(!app.reminders().log.isEmpty()
                        && app.reminders().log.last().startsWith(QStringLiteral("cancel ")));
        }
    }
};

QTEST_MAIN(TestSubscriptionsJourney)
#include "tst_subscriptions_journey.moc"
