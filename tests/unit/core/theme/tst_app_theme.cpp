#include "core/theme/app_fonts.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_palette_x.h"
#include "core/theme/app_theme.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

class TestAppTheme : public QObject
{
    Q_OBJECT

private slots:
    void lerpBorderHalfwayIsChannelMean()
    {
        const AppPalette mid = AppPalette::light().lerp(AppPalette::dark(), 0.5);
        // FFE2E9F1 and FF243247: (E2+24)/2 = 83, (E9+32)/2 = 8D.5, (F1+47)/2 = 9C
        QCOMPARE(mid.border.alpha(), 0xFF);
        QCOMPARE(mid.border.red(), 0x83);
        QVERIFY(qAbs(mid.border.green() - 0x8D) <= 1);
        QCOMPARE(mid.border.blue(), 0x9C);
    }

    void lerpEnds()
    {
        QCOMPARE(AppPalette::light().lerp(AppPalette::dark(), 0.0), AppPalette::light());
        QCOMPARE(AppPalette::light().lerp(AppPalette::dark(), 1.0), AppPalette::dark());
        // The shadow's alpha moves too: 0x14 to 0x66.
        QCOMPARE(AppPalette::light().lerp(AppPalette::dark(), 0.5).shadow.alpha(), (0x14 + 0x66) / 2);
    }

    void lerpWithoutOtherReturnsThis()
    {
        QCOMPARE(AppPalette::dark().lerp(std::nullopt, 0.5), AppPalette::dark());
    }

    void themeWithoutPaletteFallsBackToLight()
    {
        AppTheme plain = AppTheme::dark();
        plain.extension.reset();
        QCOMPARE(plain.palette(), AppPalette::light());
        QCOMPARE(AppTheme::dark().palette(), AppPalette::dark());
    }

    void cardColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRgb>("surface");
        QTest::addColumn<QRgb>("border");
        QTest::addColumn<QRgb>("page");
        QTest::newRow("light") << false << QRgb(0xFFFFFFFF) << QRgb(0xFFE2E9F1) << QRgb(0xFFF4F7FB);
        QTest::newRow("dark") << true << QRgb(0xFF121C2B) << QRgb(0xFF243247) << QRgb(0xFF0A111D);
    }

    void cardColours()
    {
        QFETCH(bool, dark);
        QFETCH(QRgb, surface);
        QFETCH(QRgb, border);
        QFETCH(QRgb, page);
        const AppTheme theme = dark ? AppTheme::dark() : AppTheme::light();
        QCOMPARE(theme.scheme.surface.rgba(), surface);
        QCOMPARE(theme.palette().border.rgba(), border);
        QCOMPARE(theme.scheme.outline.rgba(), border);
        QCOMPARE(theme.pageBackground.rgba(), page);
    }

    void textStyles_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void textStyles()
    {
        QFETCH(bool, dark);
        const AppTheme theme = dark ? AppTheme::dark() : AppTheme::light();
        const AppTextTheme &t = theme.text;
        QCOMPARE(t.bodySmall.color, theme.palette().textMuted);
        QCOMPARE(t.bodyMedium.color, theme.scheme.onSurface);
        QCOMPARE(t.bodyLarge.color, theme.scheme.onSurface);
        QCOMPARE(t.headlineLarge.font.weight(), QFont::ExtraBold);
        QVERIFY(qAbs(t.headlineLarge.font.letterSpacing() + 0.8) <= 1.0 / 64); // stored in 1/64 px
        QCOMPARE(t.headlineLarge.height, 1.1);
        QCOMPARE(t.headlineSmall.height, 32.0 / 24.0);
        QCOMPARE(t.titleMedium.font.weight(), QFont::Bold);
        QVERIFY(qAbs(t.titleMedium.font.letterSpacing() - 0.15) <= 1.0 / 64);
        QVERIFY(qAbs(t.labelSmall.font.letterSpacing() - 0.2) <= 1.0 / 64);
        QCOMPARE(t.labelSmall.font.pixelSize(), 11);
        QCOMPARE(t.bodyMedium.height, 1.45);
        QCOMPARE(t.displayLarge.font.weight(), QFont::Normal);
        QCOMPARE(t.displayLarge.font.family(), QStringLiteral("Manrope"));
    }

    void switchingAnimatesThroughOneFraction()
    {
        AppPaletteX x;
        QSignalSpy changed(&x, &AppPaletteX::themeChanged);
        x.setDark(true);
        QTRY_COMPARE(x.fraction(), 1.0);
        QVERIFY(changed.count() > 2); // intermediate frames, not a jump
        QCOMPARE(x.palette(), AppPalette::dark());
        QCOMPARE(x.pageBackground().rgba(), QRgb(0xFF0A111D));
    }

    void switchingWithoutAnimationJumps()
    {
        AppPaletteX x;
        x.setAnimated(false);
        x.setDark(true);
        QCOMPARE(x.fraction(), 1.0);
        QCOMPARE(x.scheme().surface.rgba(), QRgb(0xFF121C2B));
    }

    void fontsLoadFromResources()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/Lumavere/resources/fonts/Manrope-Bold.ttf")));
        QVERIFY(loadAppFonts());
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Manrope")));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Material Icons")));
    }
};

QTEST_MAIN(TestAppTheme)
#include "tst_app_theme.moc"
