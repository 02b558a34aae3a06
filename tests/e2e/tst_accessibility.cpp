// A screen reader over the whole window: on every section and on the launch and webcast pages,
// every control a person can reach with Tab or press exposes a role and a name, and no live
// countdown changes what the reader hears every second.

#include "app_harness.h"
#include "fake_services.h"
#include "screen_walk.h"
#include "upcoming_ahead.h"

#include "core/navigation/app_router.h"

#include <QAccessible>
#include <QHash>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString starlinkId = QStringLiteral("9d12fbac-53de-4517-9191-4697fbc07dd2");

bool isInteractiveRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
        return true;
    default:
        return false;
    }
}

QString describe(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    const QPointF at = item ? item->mapToScene(QPointF()) : QPointF();
    return QStringLiteral("%1 (%2) at %3,%4")
        .arg(object ? object->objectName() : QStringLiteral("?"), object ? object->metaObject()->className() : "",
             QString::number(at.x()), QString::number(at.y()));
}

bool onScreen(QQuickItem *item)
{
    if (!item->isVisible() || !item->isEnabled() || item->width() <= 0 || item->height() <= 0)
        return false;
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF window(QPointF(), item->window()->size());
    return scene.intersects(window);
}

// What a screen reader calls `item`, as Qt names it while a reader runs: the name it was given,
// or a button's text.
QString readerName(QQuickItem *item, QAccessibleInterface *iface)
{
    QString name = iface ? iface->text(QAccessible::Name) : QString();
    if (name.trimmed().isEmpty() && item->inherits("QQuickAbstractButton"))
        name = item->property("text").toString();
    return name.trimmed();
}

// Whether a reader knows what `item` is: a role it was given, or the role of a control or a
// text field, which Qt gives them while a reader runs.
bool hasReaderRole(QQuickItem *item, QAccessibleInterface *iface)
{
    const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
    if (role != QAccessible::NoRole && role != QAccessible::Client)
        return true;
    return item->inherits("QQuickControl") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// Items that take the keyboard focus with Tab, on screen, each with the reason it fails a
// reader: no role, or no name.
void collectSilentFocusables(QQuickItem *item, QStringList &silent)
{
    if (!item->isVisible())
        return;
    if (item->activeFocusOnTab() && onScreen(item)) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        if (!hasReaderRole(item, iface))
            silent << QStringLiteral("no role: ") + describe(item);
        else if (readerName(item, iface).isEmpty())
            silent << QStringLiteral("no name: ") + describe(item);
    }
    for (QQuickItem *child : item->childItems())
        collectSilentFocusables(child, silent);
}

// The controls of the accessibility tree that a reader offers to press, edit or choose, with no name.
void collectUnnamedControls(QAccessibleInterface *iface, QStringList &unnamed, int depth = 0)
{
    if (!iface || depth > 200 || iface->state().invisible)
        return;
    auto *item = qobject_cast<QQuickItem *>(iface->object());
    if (item && isInteractiveRole(iface->role()) && !iface->state().disabled && onScreen(item)
        && readerName(item, iface).isEmpty())
        unnamed << describe(item);
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamedControls(iface->child(i), unnamed, depth + 1);
}

bool ignoredByReaders(QQuickItem *item)
{
    const QQmlProperty ignored(item, QStringLiteral("Accessible.ignored"), qmlContext(item));
    return ignored.isValid() && ignored.read().toBool();
}

// The texts a reader reads out, by item: every visible text outside the parts kept from readers.
void collectReadTexts(QQuickItem *item, QHash<QQuickItem *, QString> &texts)
{
    if (!item->isVisible() || ignoredByReaders(item))
        return;
    if (item->inherits("QQuickText"))
        texts.insert(item, item->property("text").toString());
    for (QQuickItem *child : item->childItems())
        collectReadTexts(child, texts);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
    QTemporaryDir m_store;
    AppHarness *m_app = nullptr;

    void verifyEveryControlNamed()
    {
        QTest::qWait(700); // entrances and cross-fades over
        QStringList silent;
        collectSilentFocusables(m_app->window()->contentItem(), silent);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QLatin1Char('\n'))));
        QStringList unnamed;
        collectUnnamedControls(QAccessible::queryAccessibleInterface(m_app->window()), unnamed);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // Nothing a reader reads out reads differently a second and a half later: a countdown that
    // ticks is kept from readers, which would announce it every second.
    void verifyNothingTicksAloud()
    {
        QHash<QQuickItem *, QString> before;
        collectReadTexts(m_app->window()->contentItem(), before);
        QTest::qWait(1500);
        QHash<QQuickItem *, QString> after;
        collectReadTexts(m_app->window()->contentItem(), after);
        QStringList ticking;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.contains(it.key()) && before.value(it.key()) != it.value())
                ticking << describe(it.key()) + QStringLiteral(": ") + before.value(it.key()) + QStringLiteral(" → ") + it.value();
        }
        QVERIFY2(ticking.isEmpty(), qPrintable(ticking.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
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
        verifyEveryControlNamed();
        verifyNothingTicksAloud();
    }

    void launchDetailAndItsTabs()
    {
        QQuickItem *page = nullptr;
        openDetailedLaunchPage(*m_app, starlinkId, page);
        if (!page)
            return;
        verifyNothingTicksAloud();
        visitTabs(page, 4, [this] { verifyEveryControlNamed(); });
        closePage(*m_app, QStringLiteral("launchDetailPage"));
    }

    void webcastAndItsTabs()
    {
        QQuickItem *page = nullptr;
        openDetailedWebcastPage(*m_app, starlinkId, page);
        if (!page)
            return;
        visitTabs(page, 3, [this] { verifyEveryControlNamed(); });
        closePage(*m_app, QStringLiteral("webcastScroller"));
    }

    void library()
    {
        m_app->router()->go(QStringLiteral("/library"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll(QStringLiteral("articleCard")).isEmpty(), 10000);
        verifyEveryControlNamed();
    }

    void search()
    {
        QTest::keyClick(m_app->window(), Qt::Key_F, Qt::ControlModifier);
        QQuickItem *field = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((field = m_app->find(QStringLiteral("searchField"))) && field->hasActiveFocus(), 5000);
        verifyEveryControlNamed();
        for (const char key : QByteArrayLiteral("starlink"))
            QTest::keyClick(m_app->window(), key);
        QTest::keyClick(m_app->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll(QStringLiteral("launchResult")).isEmpty(), 10000);
        verifyEveryControlNamed();
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
    }

    void subscriptionsAndItsTabs()
    {
        m_app->router()->go(QStringLiteral("/subscriptions"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll(QStringLiteral("recommendedRow")).isEmpty(), 10000);
        m_app->click(AppHarness::findIn(m_app->findAll(QStringLiteral("recommendedRow")).first(), QStringLiteral("toggle")));
        QTRY_VERIFY(!m_app->findAll(QStringLiteral("followedTile")).isEmpty());
        verifyEveryControlNamed();
        chooseSubscriptionsTab(*m_app, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll(QStringLiteral("agencyRow")).isEmpty(), 10000);
        verifyEveryControlNamed();
        m_app->click(m_app->findAll(QStringLiteral("agencyRow")).first());
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find(QStringLiteral("sheetContent")), 5000);
        verifyEveryControlNamed();
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find(QStringLiteral("sheetContent")));
        chooseSubscriptionsTab(*m_app, 2);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findAll(QStringLiteral("padRow")).isEmpty(), 10000);
        verifyEveryControlNamed();
    }

    void profile()
    {
        m_app->router()->go(QStringLiteral("/profile"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find(QStringLiteral("profileHeader")), 5000);
        verifyEveryControlNamed();
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
