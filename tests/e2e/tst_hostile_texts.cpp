// The whole window against a service double whose every readable text carries markup: an <img>
// with an address of the double's, bold, a link to a local file and entities. Each screen that
// shows service texts must show them as written (plain text) and never ask for the hidden address.

#include "app_harness.h"
#include "fake_services.h"
#include "hostile_texts.h"
#include "screen_walk.h"
#include "upcoming_ahead.h"

#include "core/navigation/app_router.h"

#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString starlinkId = QStringLiteral("9d12fbac-53de-4517-9191-4697fbc07dd2");
constexpr int plainTextFormat = 0; // Text.PlainText
constexpr int libraryBranch = 3;

// What the text items in a tree do with hostile texts: how many hold one, and which of
// those would obey its markup (any format but plain text). Hidden items count too: a rich
// text lays out, and fetches its pictures, whether or not it is shown.
struct HostileTexts
{
    int held = 0;
    QStringList obeyed;
};

void collectHostile(QQuickItem *item, HostileTexts &found)
{
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (text.contains(QLatin1String("<b>"))) {
            ++found.held;
            if (item->property("textFormat").toInt() != plainTextFormat)
                found.obeyed << QStringLiteral("%1 «%2»").arg(item->objectName(), text.left(80));
        }
    }
    for (QQuickItem *child : item->childItems())
        collectHostile(child, found);
}

} // namespace

class TestHostileTexts : public QObject
{
    Q_OBJECT

    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
    QTemporaryDir m_store;
    AppHarness *m_app = nullptr;

    // Every text item of the window keeps its markup as text, at least `least` of them hold
    // one (so the screen really showed the services' texts), and the double never received a
    // request for an address a text hid.
    void verifyShownAsWritten(int least = 1)
    {
        QTest::qWait(300); // pictures of a rich text would be asked for by now
        HostileTexts found;
        collectHostile(m_app->window()->contentItem(), found);
        QVERIFY2(found.obeyed.isEmpty(), qPrintable(found.obeyed.join(QLatin1Char('\n'))));
        QVERIFY2(found.held >= least, qPrintable(QStringLiteral("only %1 hostile texts on screen").arg(found.held)));
        QVERIFY2(m_services.hiddenRequests().isEmpty(), qPrintable(m_services.hiddenRequests().join(QLatin1Char(' '))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
        m_services.setHostileTexts(true);
        m_services.setResponse(QStringLiteral("/2.3.0/launches/upcoming/"), upcomingInTheFuture());
        m_app = new AppHarness(m_store.path(), m_services.baseUrl());
        QVERIFY(m_app->showAt(400, 860));
    }
    void cleanupTestCase()
    {
        delete m_app;
    }

    void launches()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find(QStringLiteral("heroCard")), 10000);
        QTRY_VERIFY(m_app->find(QStringLiteral("launchRow0")));
        verifyShownAsWritten(7);
    }

    void launchDetailAndItsTabs()
    {
        QQuickItem *page = nullptr;
        openDetailedLaunchPage(*m_app, starlinkId, page);
        if (!page)
            return;
        visitTabs(page, 4, [this] { verifyShownAsWritten(); });
        closePage(*m_app, QStringLiteral("launchDetailPage"));
    }

    void webcastAndItsTabs()
    {
        QQuickItem *page = nullptr;
        openDetailedWebcastPage(*m_app, starlinkId, page);
        if (!page)
            return;
        visitTabs(page, 3, [this] { verifyShownAsWritten(); });
        closePage(*m_app, QStringLiteral("webcastScroller"));
    }

    void library()
    {
        m_app->router()->selectBranch(libraryBranch);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll(QStringLiteral("articleCard")).isEmpty(), 10000);
        verifyShownAsWritten(2);
    }

    void search()
    {
        QTest::keyClick(m_app->window(), Qt::Key_F, Qt::ControlModifier);
        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = m_app->find(QStringLiteral("searchField"))) && field->hasActiveFocus());
        for (const char key : QByteArrayLiteral("starlink"))
            QTest::keyClick(m_app->window(), key);
        QTest::keyClick(m_app->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll(QStringLiteral("launchResult")).isEmpty()
                                     && !m_app->findAll(QStringLiteral("articleResult")).isEmpty(),
                                 10000);
        verifyShownAsWritten(2);
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
    }

    void subscriptionsAndTheAgencySheet()
    {
        m_app->router()->go(QStringLiteral("/subscriptions"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll(QStringLiteral("recommendedRow")).isEmpty(), 10000);
        m_app->click(AppHarness::findIn(m_app->findAll(QStringLiteral("recommendedRow")).first(), QStringLiteral("toggle")));
        QTRY_VERIFY(!m_app->findAll(QStringLiteral("followedTile")).isEmpty());
        verifyShownAsWritten(2);

        chooseSubscriptionsTab(*m_app, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll(QStringLiteral("agencyRow")).isEmpty(), 10000);
        verifyShownAsWritten();
        // A hovered toggle shows its tooltip, which names the agency.
        QQuickItem *toggle = AppHarness::findIn(m_app->findAll(QStringLiteral("agencyRow")).first(), QStringLiteral("toggle"));
        QTest::mouseMove(m_app->window(), toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint());
        QTest::qWait(700);
        verifyShownAsWritten();

        m_app->click(m_app->findAll(QStringLiteral("agencyRow")).first());
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find(QStringLiteral("sheetContent")), 5000);
        verifyShownAsWritten();
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find(QStringLiteral("sheetContent")));

        chooseSubscriptionsTab(*m_app, 2);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll(QStringLiteral("padRow")).isEmpty(), 10000);
        verifyShownAsWritten();
    }
};

QTEST_MAIN(TestHostileTexts)
#include "tst_hostile_texts.moc"
