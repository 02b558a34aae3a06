// The gallery and the QML tests show fixture launches with pictures from the local double,
// never from the addresses recorded in the fixtures.
#include "fake_services.h"
#include "fixture_loader.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every string under a key the views load pictures from.
void collectPictureAddresses(const QVariant &value, const QString &key, QSet<QString> *addresses)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            collectPictureAddresses(it.value(), it.key(), addresses);
    } else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant &item : value.toList())
            collectPictureAddresses(item, key, addresses);
    } else if (key.endsWith(QLatin1String("image_url")) || key.endsWith(QLatin1String("thumbnail_url"))
               || key.endsWith(QLatin1String("logo_url")) || key == QLatin1String("profile_image")
               || key == QLatin1String("feature_image") || key == QLatin1String("map_image")) {
        if (!value.toString().isEmpty())
            addresses->insert(value.toString());
    }
}

struct Fetched
{
    int status = 0;
    QByteArray body;
};

Fetched fetch(QNetworkAccessManager &network, const QString &address)
{
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(address)));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(5000))
        return {};
    reply->deleteLater();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

} // namespace

class TestLocalPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_services.start()); }

    void everyFixturePictureIsServedHere_data()
    {
        QTest::addColumn<QString>("path");
        QDirIterator files(QStringLiteral(LUMAVERE_FIXTURES_DIR), {QStringLiteral("*.json")}, QDir::Files,
                           QDirIterator::Subdirectories);
        const QDir root(QStringLiteral(LUMAVERE_FIXTURES_DIR));
        while (files.hasNext()) {
            const QString path = root.relativeFilePath(files.next());
            QTest::newRow(qPrintable(path)) << path;
        }
    }

    void everyFixturePictureIsServedHere()
    {
        QFETCH(QString, path);
        FixtureLoader loader(QStringLiteral(LUMAVERE_FIXTURES_DIR), m_services.picturesUrl());
        QSet<QString> addresses;
        collectPictureAddresses(loader.json(path), QString(), &addresses);
        for (const QString &address : std::as_const(addresses)) {
            QVERIFY2(address.startsWith(m_services.picturesUrl()), qPrintable(address));
            const Fetched picture = fetch(m_network, address);
            QCOMPARE(picture.status, 200);
            QVERIFY2(!QImage::fromData(picture.body).isNull(), qPrintable(address));
        }
    }

    // Whole-window tests and runs against the double show the recorded answers it serves:
    // their pictures too come from this machine.
    void servedAnswersNameOnlyLocalPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("upcoming launches") << "/2.3.0/launches/upcoming/";
        QTest::newRow("previous launches") << "/2.3.0/launches/previous/";
        QTest::newRow("a detailed launch") << "/2.3.0/launches/9d12fbac-53de-4517-9191-4697fbc07dd2/";
        QTest::newRow("pads") << "/2.3.0/pads/";
        QTest::newRow("agencies") << "/2.3.0/agencies/";
        QTest::newRow("articles") << "/v4/articles/";
    }

    void servedAnswersNameOnlyLocalPictures()
    {
        QFETCH(QString, path);
        const Fetched answer = fetch(m_network, m_services.baseUrl() + path);
        QCOMPARE(answer.status, 200);
        QSet<QString> addresses;
        collectPictureAddresses(QJsonDocument::fromJson(answer.body).toVariant(), QString(), &addresses);
        QVERIFY(!addresses.isEmpty());
        for (const QString &address : std::as_const(addresses))
            QVERIFY2(address.startsWith(m_services.picturesUrl()), qPrintable(address));
    }

    void nothingOutsideThePicturesIsServed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.png";
        QTest::newRow("a fixture beside") << "../ll2/upcoming_normal_page1.json";
        QTest::newRow("escaped climb") << "..%2Fhandmade%2Fll2_pads_active.json";
        QTest::newRow("the script that draws them") << "make_pictures.py";
    }

    void nothingOutsideThePicturesIsServed()
    {
        QFETCH(QString, name);
        FixtureLoader loader(QStringLiteral(LUMAVERE_FIXTURES_DIR), m_services.picturesUrl());
        QCOMPARE(fetch(m_network, loader.picture(name)).status, 404);
    }

private:
    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
    QNetworkAccessManager m_network;
};

QTEST_MAIN(TestLocalPictures)
#include "tst_local_pictures.moc"
