// A QML view holds what it shows: creating a list model starts its provider, and destroying
// the view lets an auto-disposed family member go.

#include "app/qml_module.h"
#include "core/qml/engine_scope.h"
#include "core/qml/record_list_model.h"
#include "core/state/async_provider.h"
#include "core/state/provider_scope.h"

#include <QPromise>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {
int g_fetches = 0;

const FamilyProvider<AsyncProvider<QList<QString>>, QString> lettersFamily{
    "lettersFamily",
    [](ProviderScope &, const QString &text) {
        return new AsyncProvider<QList<QString>>([text] {
            ++g_fetches;
            QPromise<QList<QString>> promise;
            promise.start();
            QList<QString> letters;
            for (const QChar letter : text)
                letters.append(QString(letter));
            promise.addResult(letters);
            promise.finish();
            return promise.future();
        });
    },
    true};

// A model over one member of the family, as a screen's own QML type would be.
class LettersModel : public RecordListModel {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text)
public:
    explicit LettersModel(QObject *parent = nullptr) : RecordListModel("letter", parent) {}

protected:
    ListFeed feedIn(ProviderScope &scope) override
    {
        return listFeedOf(scope.read(lettersFamily, m_text), [](const QString &letter) { return letter; });
    }

private:
    QString m_text;
};
} // namespace

class TestQmlWatch : public QObject {
    Q_OBJECT
private slots:
    void aViewStartsTheProviderAndItsEndDisposesTheMember()
    {
        qmlRegisterType<LettersModel>("WatchTest", 1, 0, "LettersModel");
        ProviderScope scope;
        QQmlEngine engine;
        useLumavereModule(engine);
        setEngineScope(engine, &scope);
        QCOMPARE(g_fetches, 0);

        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport WatchTest\n"
                          "QtObject { property LettersModel letters: LettersModel { text: \"орбита\" }\n"
                          "           property int shown: letters.count }",
                          QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        QTRY_COMPARE(view->property("shown").toInt(), 6);
        QCOMPARE(g_fetches, 1);
        QCOMPARE(scope.memberCount(lettersFamily), 1);

        view.reset();
        QTRY_COMPARE(scope.memberCount(lettersFamily), 0);
    }
};

QTEST_MAIN(TestQmlWatch)
#include "tst_qml_watch.moc"
