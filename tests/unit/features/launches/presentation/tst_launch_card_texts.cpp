#include "features/launches/presentation/launch_card_texts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

QJsonObject fixture(const QString &path)
{
    QFile file(QStringLiteral(LUMAVERE_FIXTURES_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).object();
}

Launch upcoming(int index)
{
    return Launch::fromJson(fixture(QStringLiteral("ll2/upcoming_normal_page1.json"))
                                .value(QLatin1String("results")).toArray().at(index).toObject());
}

} // namespace

class TestLaunchCardTexts : public QObject
{
    Q_OBJECT

private slots:
    void heroTag()
    {
        QCOMPARE(LaunchCardTexts::launchHeroTag(QStringLiteral("1b2c")), QStringLiteral("launch-image-1b2c"));
    }

    void fullLaunch()
    {
        const Launch launch = upcoming(1); // SpaceX, Falcon 9, Starlink (communications), Cape Canaveral
        QCOMPARE(LaunchCardTexts::heroTags(launch),
                 QStringList({launch.provider()->shortName(), launch.rocketName(), launch.mission()->typeLabel()}));
        QCOMPARE(LaunchCardTexts::placeLine(launch), launch.pad()->location()->name());
        QCOMPARE(LaunchCardTexts::rowSecondLine(launch), launch.pad()->location()->name());
    }

    void launchWithoutProviderMissionOrPad()
    {
        const Launch launch = Launch::fromJson(fixture(QStringLiteral("cards/launch_bare.json")));
        QCOMPARE(LaunchCardTexts::heroTags(launch), QStringList{launch.rocketName()});
        QCOMPARE(LaunchCardTexts::placeLine(launch), QString());
        QCOMPARE(LaunchCardTexts::rowSecondLine(launch), launch.rocketName());
    }

    void padWithoutLocationShowsPadName()
    {
        const Launch launch = Launch::fromJson(fixture(QStringLiteral("cards/launch_pad_without_location.json")));
        QVERIFY(!launch.pad()->name().isEmpty());
        QCOMPARE(LaunchCardTexts::placeLine(launch), launch.pad()->name());
        QCOMPARE(LaunchCardTexts::rowSecondLine(launch), launch.pad()->name());
    }
};

QTEST_MAIN(TestLaunchCardTexts)
#include "tst_launch_card_texts.moc"
