#include "features/subscriptions/presentation/subscription_views.h"

#include "fixture_json.h"

#include <QJsonArray>
#include <QTest>

namespace {
Agency fixtureAgency(qint64 id)
{
    for (const QJsonValue &value : fixtureObject(QStringLiteral("handmade/ll2_agencies_featured.json")).value(u"results").toArray()) {
        if (value.toObject().value(u"id").toInteger() == id)
            return Agency::fromJson(value.toObject());
    }
    qFatal("no agency %lld in the fixture", id);
}

QStringList labelsOf(const QVariantList &specs)
{
    QStringList labels;
    for (const QVariant &spec : specs)
        labels << spec.toMap().value(QStringLiteral("label")).toString();
    return labels;
}
} // namespace

class TestSubscriptionViews : public QObject
{
    Q_OBJECT

private slots:
    void countTagAgreesWithTheNumber_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << 1 << QStringLiteral("1 подписка");
        QTest::newRow("4") << 4 << QStringLiteral("4 подписки");
        QTest::newRow("11") << 11 << QStringLiteral("11 подписок");
        QTest::newRow("22") << 22 << QStringLiteral("22 подписки");
    }

    void countTagAgreesWithTheNumber()
    {
        QFETCH(int, total);
        QFETCH(QString, expected);
        QCOMPARE(SubscriptionViews::countTag(total), expected);
    }

    void agencySpecsInOrderOnlyWhenKnown()
    {
        const QVariantList full = SubscriptionViews::agencySpecs(fixtureAgency(121));
        QCOMPARE(labelsOf(full), (QStringList{QStringLiteral("Всего запусков"), QStringLiteral("Успешных"),
                                              QStringLiteral("Запланировано"), QStringLiteral("Основано"),
                                              QStringLiteral("Ракеты"), QStringLiteral("Корабли")}));
        QCOMPARE(full.first().toMap().value(QStringLiteral("value")).toString(), QStringLiteral("640"));

        QCOMPARE(labelsOf(SubscriptionViews::agencySpecs(fixtureAgency(2001))), QStringList{QStringLiteral("Основано")});
        QVERIFY(SubscriptionViews::agencySpecs(fixtureAgency(2002)).isEmpty());
    }

    void agencyLines()
    {
        const Agency rocketLab = fixtureAgency(147);
        QCOMPARE(SubscriptionViews::agencyOrigin(rocketLab),
                 rocketLab.typeLabel() + QStringLiteral(" • United States of America • New Zealand"));
        // No count reads as none launched.
        QCOMPARE(SubscriptionViews::agencySubtitle(fixtureAgency(2001)), fixtureAgency(2001).typeLabel() + QStringLiteral("\n0 запусков"));
    }

    void padPlaceAndPicture_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("picture");
        const QJsonObject location{{QStringLiteral("name"), QStringLiteral("Mahia, New Zealand")}};
        const QJsonObject country{{QStringLiteral("name"), QStringLiteral("New Zealand")}};
        const QJsonObject image{{QStringLiteral("image_url"), QStringLiteral("https://i.test/a.jpg")}, {QStringLiteral("thumbnail_url"), QStringLiteral("https://i.test/a_t.jpg")}};
        QTest::newRow("location and photo") << QJsonObject{{QStringLiteral("location"), location}, {QStringLiteral("country"), country}, {QStringLiteral("image"), image},
                                                           {QStringLiteral("map_image"), QStringLiteral("https://i.test/map.jpg")}}
                                            << QStringLiteral("Mahia, New Zealand") << QStringLiteral("https://i.test/a_t.jpg");
        QTest::newRow("country and map picture") << QJsonObject{{QStringLiteral("country"), country}, {QStringLiteral("map_image"), QStringLiteral("https://i.test/map.jpg")}}
                                                 << QStringLiteral("New Zealand") << QStringLiteral("https://i.test/map.jpg");
        QTest::newRow("nothing") << QJsonObject{} << QString() << QString();
    }

    void padPlaceAndPicture()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, place);
        QFETCH(QString, picture);
        const Pad pad = Pad::fromJson(json);
        QCOMPARE(SubscriptionViews::padPlace(pad), place);
        QCOMPARE(SubscriptionViews::padPicture(pad), picture);
    }

    void toggleLabels()
    {
        QCOMPARE(SubscriptionViews::toggleLabel(true, QStringLiteral("SpaceX")), QStringLiteral("Отписаться от SpaceX"));
        QCOMPARE(SubscriptionViews::toggleLabel(false, QStringLiteral("SpaceX")), QStringLiteral("Подписаться на SpaceX"));
    }
};

QTEST_GUILESS_MAIN(TestSubscriptionViews)
#include "tst_subscription_views.moc"
