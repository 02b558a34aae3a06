// A QML binding is a watcher: reading a provider starts it, and destroying the
// view that read it lets an auto-disposed family member go.

#include "app/qml_module.h"
#include "app/qml_providers.h"
#include "core/state/async_provider.h"
#include "core/state/provider_scope.h"

#include <QPromise>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

namespace {
int g_fetches = 0;

const FamilyProvider<AsyncProvider<int>, QString> lengthFamily{
    "lengthFamily",
    [](ProviderScope &, const QString &text) {
        return new AsyncProvider<int>([text] {
            ++g_fetches;
            QPromise<int> promise;
            promise.start();
            promise.addResult(int(text.size()));
            promise.finish();
            return promise.future();
        });
    },
    true};
} // namespace

class TestQmlWatch : public QObject {
    Q_OBJECT
private slots:
    void aBindingStartsTheProviderAndItsEndDisposesTheMember()
    {
        ProviderScope scope;
        QQmlEngine engine;
        useLumavereModule(engine);
        AsyncProviderBase *member = scope.read(lengthFamily, QString("орбита"));
        QPointer<QObject> guard(member);
        QCOMPARE(g_fetches, 0);

        engine.rootContext()->setContextProperty("member", member);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject { property var shown: member.hasValue ? member.value : -1 }", QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        QTRY_COMPARE(view->property("shown").toInt(), 6);
        QCOMPARE(g_fetches, 1);

        engine.rootContext()->setContextProperty("member", nullptr);
        view.reset();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(scope.memberCount(lengthFamily), 0);
    }
};

QTEST_MAIN(TestQmlWatch)
#include "test_qml_watch.moc"
