/*
 * Checks how asynchronous values, the scope that owns them and the ticking clock behave as
 * watchers come and go. ManualFetch gives a provider unfinished futures, so a test decides when a
 * run ends and with what, and its call counter shows whether a run was started. Much of the
 * behaviour depends on event-loop turns: a plain compare demands an effect at once, while the QTRY
 * macros allow it to come later. The scope tests use providers defined at file level, which hold
 * only recipes; the objects made from them belong to the scope in each test.
 */
#include "core/clock/now_provider.h"
#include "core/state/async_provider.h"
#include "core/state/provider_scope.h"
#include "core/state/user_facing_error.h"

#include <QPromise>
#include <QSignalSpy>
#include <QTest>

namespace {

// raise() and clone() name the concrete type, so the error can pass through a future and still be
// recognised by its user message.
class TestError : public UserFacingError {
public:
    QString userMessage() const override { return "Нет соединения"; }
    void raise() const override { throw *this; }
    TestError *clone() const override { return new TestError(*this); }
};

// A fetch whose answers the test hands out one by one.
struct ManualFetch {
    QList<std::shared_ptr<QPromise<int>>> pending;
    int calls = 0;

    AsyncProvider<int>::Fetch fn()
    {
        // The fetch keeps a pointer to this object, so it must outlive the provider; the tests
        // declare it first.
        return [this] {
            ++calls;
            auto promise = std::make_shared<QPromise<int>>();
            promise->start();
            pending.append(promise);
            return promise->future();
        };
    }
    void answer(int value)
    {
        // Answers go to the oldest unanswered run first. No events are processed here, so callers
        // wait for the provider to take the result in.
        auto promise = pending.takeFirst();
        promise->addResult(value);
        promise->finish();
    }
    void fail(std::exception_ptr error)
    {
        auto promise = pending.takeFirst();
        promise->setException(error);
        promise->finish();
    }
};

// Watches a value the way a view does, for as long as it lives.
using Watcher = Watch;

// Members are keyed by text, and "3" yields 9. The promise is finished before its future is
// returned, so the result outlives the local promise and no test has to answer it.
const FamilyProvider<AsyncProvider<int>, QString> squareFamily{
    "squareFamily",
    [](ProviderScope &, const QString &arg) {
        return new AsyncProvider<int>([arg] {
            QPromise<int> promise;
            promise.start();
            promise.addResult(arg.toInt() * arg.toInt());
            promise.finish();
            return promise.future();
        });
    },
    true};

const Provider<NowProvider> countedProvider{"countedProvider", [](ProviderScope &) { return new NowProvider; }};
// The return type is spelled out because the body only throws, and a lambda without it would be
// deduced to return void.
const Provider<NowProvider> injectedProvider{"injectedProvider", [](ProviderScope &) -> NowProvider * {
                                                 throw ProviderNotOverridden("injectedProvider must be overridden");
                                             }};

} // namespace

class TestState : public QObject {
    Q_OBJECT
private slots:
    void loadingThenData()
    {
        ManualFetch fetch;
        AsyncProvider<int> provider(fetch.fn());
        QVERIFY(provider.isLoading());
        QCOMPARE(fetch.calls, 0); // nothing runs before a watch or read
        // A watcher starts the run, though not necessarily before its constructor returns, so the
        // call count is waited for.
        Watcher watcher(&provider);
        QTRY_COMPARE(fetch.calls, 1);
        fetch.answer(7);
        QTRY_VERIFY(provider.hasValue());
        QVERIFY(!provider.isLoading());
        QCOMPARE(*provider.peek(), 7);
    }

    void refreshKeepsPreviousDataAndCompletesWithTheRun()
    {
        ManualFetch fetch;
        AsyncProvider<int> provider(fetch.fn());
        // Reading starts the run within the call, so there is already a promise to answer on the
        // next line.
        provider.value();
        fetch.answer(1);
        QTRY_VERIFY(provider.hasValue());

        QFuture<void> done = provider.refresh();
        QVERIFY(provider.isLoading());
        QVERIFY(provider.isRefreshing());
        // The old value stays readable during a refresh, while isLoading() and isRefreshing() are
        // both true.
        QCOMPARE(*provider.peek(), 1);
        QVERIFY(!done.isFinished());
        fetch.answer(2);
        QTRY_VERIFY(done.isFinished());
        QCOMPARE(*provider.peek(), 2);
        QVERIFY(!provider.isLoading());
    }

    void errorCarriesTheUserMessageAndNeverRetries_data()
    {
        QTest::addColumn<bool>("userFacing");
        QTest::addColumn<QString>("message");
        QTest::newRow("user facing") << true << "Нет соединения";
        // The exception's own text, "boom", must not reach the user; the generic message takes its
        // place.
        QTest::newRow("anything else") << false << QString::fromUtf8(AsyncProviderBase::genericErrorMessage);
    }
    void errorCarriesTheUserMessageAndNeverRetries()
    {
        QFETCH(bool, userFacing);
        QFETCH(QString, message);
        ManualFetch fetch;
        AsyncProvider<int> provider(fetch.fn());
        Watcher watcher(&provider);
        QTRY_COMPARE(fetch.calls, 1);
        fetch.fail(userFacing ? std::make_exception_ptr(TestError())
                              : std::make_exception_ptr(std::runtime_error("boom")));
        QTRY_VERIFY(provider.hasError());
        QCOMPARE(provider.errorMessage(), message);
        // Leaves time for an unwanted retry, which would raise the call count to 2.
        QTest::qWait(50);
        QCOMPARE(fetch.calls, 1);
    }

    void invalidateRecomputesAtOnceWhenWatchedAndLaterOtherwise()
    {
        ManualFetch fetch;
        AsyncProvider<int> provider(fetch.fn());
        {
            Watcher watcher(&provider);
            QTRY_COMPARE(fetch.calls, 1);
            fetch.answer(1);
            QTRY_VERIFY(provider.hasValue());
            provider.invalidate();
            // A plain compare: with a watcher present the new run must start inside invalidate().
            QCOMPARE(fetch.calls, 2);
            fetch.answer(2);
            QTRY_COMPARE(*provider.peek(), 2);
        }
        // Lets the provider notice that its watcher has gone; the test after this one leaves this
        // step out on purpose.
        QCoreApplication::processEvents();
        provider.invalidate();
        QCOMPARE(fetch.calls, 2);
        // Without a watcher the value is dropped and no run starts, so the count stays at 2 until
        // the read below.
        QVERIFY(!provider.hasValue());
        provider.value(); // a read starts the run
        QCOMPARE(fetch.calls, 3);
    }

    // Let go, invalidated and watched again within one turn: the watcher coming back is no new
    // watcher, and the value must not wait for one.
    void invalidatedAsTheLastWatcherIsHandedOnStillRuns()
    {
        ManualFetch fetch;
        AsyncProvider<int> provider(fetch.fn());
        {
            Watcher first(&provider);
            QTRY_COMPARE(fetch.calls, 1);
            fetch.answer(1);
            QTRY_VERIFY(provider.hasValue());
        }
        // No events have run since the watcher went, so the provider may still be settling its
        // departure when it is invalidated.
        provider.invalidate();
        Watcher again(&provider);
        QTRY_COMPARE(fetch.calls, 2);
        fetch.answer(2);
        QTRY_VERIFY(!provider.isLoading());
        // Comparing the optional itself also fails cleanly when there is no value.
        QCOMPARE(provider.peek(), std::optional<int>(2));
    }

    void aResultOfAnInvalidatedRunIsIgnored()
    {
        ManualFetch fetch;
        AsyncProvider<int> provider(fetch.fn());
        Watcher watcher(&provider);
        QTRY_COMPARE(fetch.calls, 1);
        provider.invalidate();
        QCOMPARE(fetch.calls, 2);
        // Two runs are pending, and the first promise belongs to the one that was invalidated. Its
        // 1 must not show up, even after the wait.
        fetch.answer(1); // the stale run
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QVERIFY(!provider.hasValue());
        fetch.answer(2);
        QTRY_VERIFY(provider.hasValue());
        QCOMPARE(*provider.peek(), 2);
    }

    void nextResultAwaitsTheRunUnderWay()
    {
        ManualFetch fetch;
        AsyncProvider<int> provider(fetch.fn());
        // Nothing has been read or watched yet, so the call itself has to start the run, as the
        // count of 1 shows.
        QFuture<void> next = provider.nextResult();
        QCOMPARE(fetch.calls, 1);
        fetch.answer(5);
        QTRY_VERIFY(next.isFinished());
        QCOMPARE(*provider.peek(), 5);
    }

    void scopeCreatesOnceAndHonoursOverrides()
    {
        ProviderScope scope;
        NowProvider *first = scope.read(countedProvider);
        QCOMPARE(scope.read(countedProvider), first);
        QCOMPARE(first->parent(), &scope);

        // The factory's exception passes through read(). The failed attempt must leave nothing
        // behind that stops the override below from working.
        QVERIFY_THROWS_EXCEPTION(ProviderNotOverridden, scope.read(injectedProvider));
        auto *injected = new NowProvider;
        scope.overrideWith(injectedProvider, injected);
        QCOMPARE(scope.read(injectedProvider), injected);
    }

    // Later values may rely on earlier ones, so the scope must destroy them in reverse order. The
    // list of names is declared outside the inner block because it is written to while the scope
    // is being destroyed.
    void valuesAreDestroyedNewestFirst()
    {
        QStringList destroyed;
        {
            ProviderScope scope;
            auto *injected = new NowProvider;
            scope.overrideWith(injectedProvider, injected); // built on by what follows
            NowProvider *later = scope.read(countedProvider);
            QObject::connect(injected, &QObject::destroyed, [&] { destroyed << "injected"; });
            QObject::connect(later, &QObject::destroyed, [&] { destroyed << "later"; });
        }
        QCOMPARE(destroyed, (QStringList{"later", "injected"}));
    }

    void familyMembersAreKeyedAndDisposedWhenUnwatched()
    {
        ProviderScope scope;
        auto *two = scope.read(squareFamily, QString("2"));
        QCOMPARE(scope.read(squareFamily, QString("2")), two);
        auto *three = scope.read(squareFamily, QString("3"));
        QVERIFY(two != three);
        QCOMPARE(scope.memberCount(squareFamily), 2);

        QPointer<QObject> guard(two);
        {
            Watcher watcher(two);
            QTRY_VERIFY(two->hasValue());
            QCOMPARE(*two->peek(), 4);
        }
        // The member is removed through the event loop after its watcher has gone. From here on
        // "two" is dangling, and only the guard may be used.
        QTRY_VERIFY(guard.isNull());
        // The member for "3" remains: it was read but never watched, so no watcher has left it.
        QCOMPARE(scope.memberCount(squareFamily), 1);
        QVERIFY(scope.read(squareFamily, QString("2")) != nullptr);
    }

    void aWatcherThatReconnectsAtOnceKeepsTheMember()
    {
        ProviderScope scope;
        auto *member = scope.read(squareFamily, QString("4"));
        QPointer<QObject> guard(member);
        auto first = std::make_unique<Watcher>(member);
        // Lets the first watch register fully, so that its release below is that of an established
        // watcher.
        QCoreApplication::processEvents();
        first.reset();
        Watcher second(member); // same event-loop turn, as a view handing its watch over does
        // Gives a disposal scheduled in the gap between the two watchers time to run; it must find
        // the second one and leave the member alone.
        QTest::qWait(20);
        QVERIFY(!guard.isNull());
    }

    void nowTicksOnlyWhileWatchedAndStopsWhenFixed()
    {
        NowProvider now;
        QVERIFY(!now.isTicking());
        {
            Watcher watcher(&now);
            QTRY_VERIFY(now.isTicking());
            QSignalSpy ticks(&now, &WatchTracker::changed);
            // Returns as soon as one tick arrives and fails if none comes within 1500 ms.
            QVERIFY(ticks.wait(1500));
        }
        QTRY_VERIFY(!now.isTicking());

        const QDateTime fixed = QDateTime::fromString("2026-01-10T12:00:00Z", Qt::ISODate);
        now.setFixed(fixed);
        Watcher watcher(&now);
        // Ticking starts by way of the event loop, so an immediate check would pass even if the
        // fixed clock were about to start.
        QTest::qWait(20);
        QVERIFY(!now.isTicking());
        QCOMPARE(now.value(), fixed);
    }
};

QTEST_GUILESS_MAIN(TestState)
#include "tst_state.moc"
