#include "core/widgets/avatar_abbreviation.h"
#include "core/widgets/image_url_policy.h"
#include "core/widgets/orbit_mark.h"
#include "core/widgets/screen_column.h"

#include <QTest>

class TestWidgetRules : public QObject
{
    Q_OBJECT

private slots:
    void loadableImageUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loadable");
        QTest::newRow("https") << "https://cdn.example.org/a.jpg" << true;
        QTest::newRow("http, upper-case scheme") << "HTTP://cdn.example.org/a.png" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("qrc") << "qrc:/Lumavere/resources/fonts/Manrope-Bold.ttf" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
        QTest::newRow("relative path") << "images/a.png" << false;
        QTest::newRow("no host") << "https:///a.png" << false;
    }

    void loadableImageUrl()
    {
        QFETCH(QString, address);
        QFETCH(bool, loadable);
        QCOMPARE(isLoadableImageUrl(address), loadable);
    }

    void avatarAbbreviationCutsToFour_data()
    {
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nine letters") << "SpaceXAAA" << "Spac";
        QTest::newRow("four") << "CASC" << "CASC";
        QTest::newRow("three") << "ESA" << "ESA";
        QTest::newRow("cyrillic") << "Роскосмос" << "Роск";
    }

    void avatarAbbreviationCutsToFour()
    {
        QFETCH(QString, abbreviation);
        QFETCH(QString, shown);
        QCOMPARE(avatarAbbreviation(abbreviation), shown);
    }

    void columnWidth_data()
    {
        QTest::addColumn<qreal>("window");
        QTest::addColumn<qreal>("column");
        QTest::newRow("narrow") << qreal(400) << qreal(400);
        QTest::newRow("720 is still narrow") << qreal(720) << qreal(720);
        QTest::newRow("just wider") << qreal(721) << qreal(560);
        QTest::newRow("maximised") << qreal(1920) << qreal(560);
    }

    void columnWidth()
    {
        QFETCH(qreal, window);
        QFETCH(qreal, column);
        QCOMPARE(ScreenColumn::widthFor(window), column);
    }

    void logoMarkAtSize26()
    {
        // The mark's canvas is 1.15 S wide and S high.
        const OrbitGeometry g = OrbitGeometry::forCanvas(1.15 * 26, 26);
        QCOMPARE(g.ringRadius, 9.36);
        QCOMPARE(g.ringStroke, 2.86);
        QCOMPARE(g.orbitStroke, 2.08);
        QCOMPARE(g.centre, QPointF(0.45 * 29.9, 0.55 * 26));
        // The craft sits in the ring's gap, above and right of the centre.
        QVERIFY(g.craftApex.x() > g.centre.x() && g.craftApex.y() < g.centre.y() - g.ringRadius);
    }
};

QTEST_MAIN(TestWidgetRules)
#include "tst_widget_rules.moc"
