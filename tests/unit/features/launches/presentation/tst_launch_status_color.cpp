#include "core/theme/app_theme.h"
#include "features/launches/presentation/launch_status_color.h"

#include <QTest>

class TestLaunchStatusColor : public QObject
{
    Q_OBJECT

private slots:
    void statusColour_data()
    {
        QTest::addColumn<LaunchStatusKind>("kind");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRgb>("expected");
        const QRgb green = 0xFF1FB57A, amber = 0xFFE9A23B, red = 0xFFE5484D, sky = 0xFF1AA9E8;
        QTest::newRow("go") << LaunchStatusKind::Go << false << green;
        QTest::newRow("success") << LaunchStatusKind::Success << true << green;
        QTest::newRow("in flight") << LaunchStatusKind::InFlight << false << sky;
        QTest::newRow("tbd") << LaunchStatusKind::Tbd << false << amber;
        QTest::newRow("tbc") << LaunchStatusKind::Tbc << true << amber;
        QTest::newRow("hold") << LaunchStatusKind::Hold << false << amber;
        QTest::newRow("failure") << LaunchStatusKind::Failure << false << red;
        QTest::newRow("partial failure") << LaunchStatusKind::PartialFailure << true << red;
        QTest::newRow("unknown light: muted") << LaunchStatusKind::Unknown << false << QRgb(0xFF6B7A8F);
        QTest::newRow("unknown dark: muted") << LaunchStatusKind::Unknown << true << QRgb(0xFF8B9BB1);
    }

    void statusColour()
    {
        QFETCH(LaunchStatusKind, kind);
        QFETCH(bool, dark);
        QFETCH(QRgb, expected);
        const AppTheme theme = dark ? AppTheme::dark() : AppTheme::light();
        QCOMPARE(launchStatusColor(kind, theme.scheme).rgba(), expected);
    }
};

QTEST_MAIN(TestLaunchStatusColor)
#include "tst_launch_status_color.moc"
