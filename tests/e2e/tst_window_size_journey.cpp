// The window's size through the whole window: the first start, a resize remembered across a
// restart, a maximised window that leaves the stored size alone, and stored values that are
// not a size.

#include "app_harness.h"

#include "fake_services.h"

#include <QScreen>
#include <QTemporaryDir>

namespace {
const QString sizeKey = QStringLiteral("window.size");

// The size the window opens at without a stored size, on the screen the tests run on.
QSize defaultOnThisScreen(const QQuickWindow *window)
{
    return QSize(460, 700).boundedTo(window->screen()->availableSize()).expandedTo(QSize(320, 480));
}

PrefsStore *storeOf(AppHarness &app)
{
    return app.scope().read(prefsProvider);
}
} // namespace

class TestWindowSizeJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_services.start()); }

    void aResizeIsRememberedAcrossARestart()
    {
        QTemporaryDir store;
        {
            AppHarness app(store.path(), m_services.baseUrl());
            QVERIFY(QTest::qWaitForWindowExposed(app.window()));
            QCOMPARE(app.window()->size(), defaultOnThisScreen(app.window()));
            QVERIFY(!storeOf(app)->containsKey(sizeKey));

            app.window()->resize(500, 540);
            app.window()->resize(520, 560);
            QTRY_COMPARE(app.window()->size(), QSize(520, 560));
            // Not while the user is still dragging the edge.
            QVERIFY(!storeOf(app)->containsKey(sizeKey));
            QTRY_COMPARE(storeOf(app)->getString(sizeKey), QStringLiteral("520x560"));

            // Closing writes at once, without waiting for resizing to settle.
            app.window()->resize(540, 580);
            QTRY_COMPARE(app.window()->size(), QSize(540, 580));
            app.window()->close();
            QCOMPARE(storeOf(app)->getString(sizeKey), QStringLiteral("540x580"));
        }
        AppHarness restarted(store.path(), m_services.baseUrl());
        QCOMPARE(restarted.window()->size(), QSize(540, 580));
    }

    void aMaximisedSizeIsNeverStored()
    {
        QTemporaryDir store;
        AppHarness app(store.path(), m_services.baseUrl());
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        app.window()->resize(500, 540);
        QTRY_COMPARE(storeOf(app)->getString(sizeKey), QStringLiteral("500x540"));

        app.window()->showMaximized();
        QTRY_COMPARE(app.window()->visibility(), QWindow::Maximized);
        QTRY_VERIFY(app.window()->size() != QSize(500, 540));
        QTest::qWait(800); // longer than resizing takes to settle
        app.window()->close();
        QCOMPARE(storeOf(app)->getString(sizeKey), QStringLiteral("500x540"));
    }

    void aStoredValueThatIsNoSizeOpensAtTheDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("negative") << QVariant(QStringLiteral("-460x-700"));
        QTest::newRow("huge") << QVariant(QStringLiteral("99999x99999"));
        QTest::newRow("not a number") << QVariant(QStringLiteral("большое"));
        QTest::newRow("a number, not a text") << QVariant(qint64(460700));
    }

    void aStoredValueThatIsNoSizeOpensAtTheDefault()
    {
        QFETCH(QVariant, stored);
        QTemporaryDir store;
        {
            QString error;
            const auto prefs = PrefsStore::open(store.filePath(QStringLiteral("prefs.sqlite3")), &error);
            QVERIFY2(prefs, qPrintable(error));
            if (stored.typeId() == QMetaType::QString)
                prefs->setString(sizeKey, stored.toString());
            else
                prefs->setInt(sizeKey, stored.toLongLong());
            prefs->flush();
        }
        AppHarness app(store.path(), m_services.baseUrl());
        QCOMPARE(app.window()->size(), defaultOnThisScreen(app.window()));
    }

private:
    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
};

QTEST_MAIN(TestWindowSizeJourney)
#include "tst_window_size_journey.moc"
