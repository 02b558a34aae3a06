#include "core/theme/app_fonts.h"
#include "core/theme/text_line_box.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

// The padding that brings a text's box back to its line height.
class TestTextLineBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(loadAppFonts()); }

    void paddingTakesOffWhatTheNaturalLineAdds_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<qreal>("lineHeight");
        QTest::newRow("label 12 in 16") << 12 << 700 << 16.0;
        QTest::newRow("logo 25 in 25") << 25 << 500 << 25.0;
        QTest::newRow("title 22 in 28") << 22 << 800 << 28.0;
        QTest::newRow("body 14 in 20") << 14 << 400 << 20.0;
        QTest::newRow("tight 30 in 20") << 30 << 400 << 20.0;
    }

    void paddingTakesOffWhatTheNaturalLineAdds()
    {
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(qreal, lineHeight);
        QFont font(QStringLiteral("Manrope"));
        font.setPixelSize(pixelSize);
        font.setWeight(QFont::Weight(weight));
        const qreal natural = TextLineBox::naturalLineHeight(font);
        const qreal top = TextLineBox::topPadding(font, lineHeight);
        const qreal bottom = TextLineBox::bottomPadding(font, lineHeight);

        QCOMPARE(natural, std::ceil(QFontMetricsF(font).height()));
        // Qt gives one line max(natural, lineHeight); the padding brings that to lineHeight.
        QCOMPARE(std::max(natural, lineHeight) + top + bottom, lineHeight);
        QVERIFY(top <= 0 && bottom <= 0);
        QVERIFY(top >= bottom && top - bottom <= 1); // centred to the pixel
        QCOMPARE(top, std::round(top));
    }
};

QTEST_MAIN(TestTextLineBox)
#include "tst_text_line_box.moc"
