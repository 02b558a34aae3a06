// A list model applies each new list row by row, keyed, and reports the run's state as
// separate properties. Records here are texts "key:version".

#include "core/qml/record_list_model.h"
#include "core/state/user_facing_error.h"

#include "await_future.h"

#include <QAbstractItemModelTester>
#include <QPromise>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

namespace {

// The overrides of raise() and clone() name the concrete type, so rethrowing or copying the error
// across a future keeps it an OfflineError, message included.
class OfflineError : public UserFacingError {
public:
    QString userMessage() const override { return "Нет соединения с интернетом"; }
    void raise() const override { throw *this; }
    OfflineError *clone() const override { return new OfflineError(*this); }
};

using TextList = AsyncProvider<QList<QString>>;

// A list whose answers the test hands out one by one.
struct ManualList {
    // QPromise can be moved but not copied, so a shared pointer lets the list and the fetch hold
    // the same one. Declared before the provider, whose fetch captures this, so the list is built
    // first and destroyed last.
    QList<std::shared_ptr<QPromise<QList<QString>>>> pending;
    TextList provider{[this] {
        auto promise = std::make_shared<QPromise<QList<QString>>>();
        // The future is handed out started but without a result, which keeps the model in its
        // loading or refreshing state until answer() or fail() is called.
        promise->start();
        pending.append(promise);
        return promise->future();
    }};

    void answer(const QStringList &records)
    {
        // takeFirst() needs a non-empty list, so an answer given before the model has asked for
        // one is reported here.
        QVERIFY(!pending.isEmpty());
        auto promise = pending.takeFirst();
        promise->addResult(QList<QString>(records.begin(), records.end()));
        promise->finish();
        // Runs what finishing the promise has queued, so a test can compare the model right after
        // answer() returns.
        QCoreApplication::processEvents();
    }
    void fail()
    {
        auto promise = pending.takeFirst();
        promise->setException(std::make_exception_ptr(OfflineError()));
        promise->finish();
        QCoreApplication::processEvents();
    }
    ListFeed feed()
    {
        // The key is the text before the first colon: "c:1" and "c:2" both give "c", so they count
        // as one row whose record changed. The provider is passed by address, and the tests
        // declare the list before the model so that it outlives it.
        return listFeedOf(&provider, [](const QString &record) { return record.section(':', 0, 0); });
    }
};

QStringList shown(const RecordListModel &model)
{
    QStringList records;
    for (int i = 0; i < model.rowCount(); ++i)
        records.append(model.recordAt(i).toString());
    return records;
}

// Counts signals from its construction on, so it is built after the first load to leave that
// load's insertions out.
struct Changes {
    QSignalSpy inserted, removed, moved, changed, reset;
    explicit Changes(RecordListModel &model)
        : inserted(&model, &QAbstractItemModel::rowsInserted), removed(&model, &QAbstractItemModel::rowsRemoved),
          moved(&model, &QAbstractItemModel::rowsMoved), changed(&model, &QAbstractItemModel::dataChanged),
          reset(&model, &QAbstractItemModel::modelReset)
    {
    }
    // The order must match the "expected" column. These are signals, not rows: one signal can
    // cover a run of rows.
    QList<int> counts() const
    {
        return {int(inserted.size()), int(removed.size()), int(moved.size()), int(changed.size()), int(reset.size())};
    }
};

} // namespace

class TestRecordListModel : public QObject {
    Q_OBJECT

private slots:
    void appliesANewListRowByRow_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // inserted, removed, moved, changed, reset
        QTest::addColumn<QList<int>>("expected");
        const QStringList six{"a:1", "b:1", "c:1", "d:1", "e:1", "f:1"};
        // The list is still fetched again; only the comparison of keys and records keeps the model
        // silent.
        QTest::newRow("same ids and records: nothing") << six << six << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("one record changed: its row only")
            << six << QStringList{"a:1", "b:1", "c:2", "d:1", "e:1", "f:1"} << QList<int>{0, 0, 0, 1, 0};
        // Pulling up each wanted row from the front would take five moves here, b to f. The
        // expected count demands that the model see that only a has left its place.
        QTest::newRow("first launch moved last: one move")
            << six << QStringList{"b:1", "c:1", "d:1", "e:1", "f:1", "a:1"} << QList<int>{0, 0, 1, 0, 0};
        QTest::newRow("last launch moved first: one move")
            << six << QStringList{"f:1", "a:1", "b:1", "c:1", "d:1", "e:1"} << QList<int>{0, 0, 1, 0, 0};
        QTest::newRow("two swapped: one move")
            << six << QStringList{"a:1", "b:1", "d:1", "c:1", "e:1", "f:1"} << QList<int>{0, 0, 1, 0, 0};
        QTest::newRow("one removed: one removal")
            << six << QStringList{"a:1", "b:1", "d:1", "e:1", "f:1"} << QList<int>{0, 1, 0, 0, 0};
        QTest::newRow("one new in the middle: one insertion")
            << six << QStringList{"a:1", "b:1", "x:1", "c:1", "d:1", "e:1", "f:1"} << QList<int>{1, 0, 0, 0, 0};
        // b goes, x comes and c changes its record. Of the three that stay, a c d must become d c
        // a. No two of them keep their order, so only one can stand still and two have to move.
        QTest::newRow("reversed, one gone, one new")
            << QStringList{"a:1", "b:1", "c:1", "d:1"} << QStringList{"d:1", "x:1", "c:2", "a:1"}
            << QList<int>{1, 1, 2, 1, 0};
        // All six rows are adjacent and must leave in one removal signal, hence 1 and not 6.
        QTest::newRow("emptied") << six << QStringList{} << QList<int>{0, 1, 0, 0, 0};
        // Both records have the key "a". The second must become a row of its own: an insertion,
        // not a change of the first row from "a:1" to "a:2".
        QTest::newRow("a repeated id keeps both records")
            << QStringList{"a:1"} << QStringList{"a:1", "a:2"} << QList<int>{1, 0, 0, 0, 0};
    }

    void appliesANewListRowByRow()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, expected);
        ManualList list;
        RecordListModel model;
        // Checks the model's signals and indices against the item model contract during each
        // change, and turns a breach into a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFeed(list.feed());
        // The first fetch may start only once the event loop runs, so this waits for it. After
        // refresh() the test answers without waiting, so that run has to start within the call.
        QTRY_COMPARE(list.pending.size(), 1);
        list.answer(before);
        QCOMPARE(shown(model), before);

        Changes changes(model);
        model.refresh();
        list.answer(after);
        QCOMPARE(shown(model), after);
        QCOMPARE(changes.counts(), expected);
    }

    void statesThroughLoadRefreshFailureAndRetry()
    {
        ManualList list;
        RecordListModel model;
        model.setFeed(list.feed());
        QTRY_COMPARE(list.pending.size(), 1);
        QVERIFY(model.loading());
        QVERIFY(!model.refreshing());

        // Attached when loading is already true, so the single signal expected below is the change
        // to false.
        QSignalSpy loading(&model, &RecordListModel::loadingChanged);
        QSignalSpy count(&model, &RecordListModel::countChanged);
        list.answer({"a:1", "b:1"});
        QVERIFY(!model.loading());
        QCOMPARE(model.count(), 2);
        QCOMPARE(loading.size(), 1);
        // Two rows arrive with the first answer, yet the count is announced once.
        QCOMPARE(count.size(), 1);

        // A refresh keeps the rows while it runs; the future settles with the run.
        QFuture<void> settled = model.refreshed();
        QVERIFY(model.refreshing());
        QVERIFY(!model.loading());
        QCOMPARE(model.count(), 2);
        QVERIFY(!settled.isFinished());
        list.answer({"a:1", "b:1", "c:1"});
        QVERIFY(awaitFuture(settled));
        QVERIFY(!model.refreshing());
        QCOMPARE(model.count(), 3);

        // A failed refresh shows the failure's message.
        model.refresh();
        list.fail();
        // The text comes from OfflineError::userMessage(), so the error has kept its type on the
        // way through the future.
        QCOMPARE(model.error(), QStringLiteral("Нет соединения с интернетом"));
        QVERIFY(!model.loading());
        QVERIFY(!model.refreshing());

        // Retry loads from the start again.
        QSignalSpy error(&model, &RecordListModel::errorChanged);
        // Unlike a refresh, a retry reports loading even though rows were loaded before. The error
        // spy starts after the failure, so its one signal is the message being cleared.
        model.retry();
        QTRY_COMPARE(list.pending.size(), 1);
        QVERIFY(model.loading());
        QCOMPARE(model.error(), QString());
        QCOMPARE(error.size(), 1);
        list.answer({"a:1"});
        QCOMPARE(shown(model), QStringList{"a:1"});
    }

    void aRefreshWithTheSameIdsKeepsEveryDelegate()
    {
        ManualList list;
        // The argument is the name under which the delegate below reads a record, as model.item.
        RecordListModel model("item");
        model.setFeed(list.feed());
        QTRY_COMPARE(list.pending.size(), 1);
        list.answer({"a:1", "b:1", "c:1", "d:1"});

        QQuickView view;
        view.rootContext()->setContextProperty("rows", &model);
        // The QML is given inline as a data URL. Four delegates of height 20 take 80 of the 400
        // available, so all rows are in view and get a delegate.
        view.setSource(QUrl("data:text/plain,"
                            "import QtQuick\n"
                            "ListView { width: 200; height: 400; model: rows;"
                            "  delegate: Text { height: 20; text: model.item; property string key: model.item.split(\":\")[0] } }"));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        auto *listView = qobject_cast<QQuickItem *>(view.rootObject());
        QVERIFY(listView);
        auto delegates = [&] {
            QHash<QString, QQuickItem *> byKey;
            const auto items = listView->property("contentItem").value<QQuickItem *>()->childItems();
            for (QQuickItem *item : items) {
                // The content item may hold children that are not delegates. They have no "key"
                // property, which reads as an empty string, and are skipped.
                if (!item->property("key").toString().isEmpty())
                    byKey.insert(item->property("key").toString(), item);
            }
            return byKey;
        };
        // The view creates its delegates as it is laid out, not when it is shown, so this waits
        // for them.
        QTRY_COMPARE(delegates().size(), 4);
        const auto before = delegates();

        model.refresh();
        list.answer({"a:1", "b:1", "c:2", "d:1"});
        // Reads through the pointer taken before the refresh: the old item itself must show the
        // new text.
        QTRY_COMPARE(before.value("c")->property("text").toString(), QStringLiteral("c:2"));
        // The hashes compare keys and item pointers, so a delegate destroyed and built again under
        // the same key would normally show up as a difference.
        QCOMPARE(delegates(), before);

        model.refresh();
        // Here a goes from first to last. The row must be moved; removing and inserting it would
        // cost its delegate.
        list.answer({"b:1", "c:2", "d:1", "a:1"});
        QCOMPARE(delegates(), before);
    }
};

QTEST_MAIN(TestRecordListModel)
#include "tst_record_list_model.moc"
