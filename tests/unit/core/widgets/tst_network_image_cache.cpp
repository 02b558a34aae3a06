#include "core/widgets/network_image_cache.h"

#include "fake_services.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The local pictures are 480 × 270 photos and 160 × 160 emblems.
class NetworkImageCacheTest : public QObject
{
    Q_OBJECT

    FakeServices m_services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
    QTemporaryDir m_diskCache;
    int m_nextAddress = 0;

    NetworkImageCache &cache() { return NetworkImageCache::instance(); }

    // An address of the photo that nothing has asked for yet.
    QString freshAddress() { return m_services.picturesUrl() + QStringLiteral("launch_dusk.png?n=%1").arg(++m_nextAddress); }

    // Requests `address` for `box` and returns what arrives for it.
    DecodedPicture fetch(const QString &address, const QSize &box)
    {
        QSignalSpy ready(&cache(), &NetworkImageCache::ready);
        cache().request(address, box);
        for (int waited = 0; waited < 100; ++waited) {
            for (const QList<QVariant> &arrival : std::as_const(ready))
                if (arrival.at(0).toString() == address)
                    return arrival.at(1).value<DecodedPicture>();
            ready.wait(100);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
        cache().setDiskCacheDirectory(m_diskCache.path());
    }

    void keepsTheCopyOfTheLargestBoxAskedFor()
    {
        const QString address = freshAddress();
        const int downloads = cache().downloadsStarted();

        QCOMPARE(fetch(address, QSize(64, 64)).image.size(), QSize(114, 64));
        QCOMPARE(fetch(address, QSize(256, 192)).image.size(), QSize(342, 192));
        QCOMPARE(cache().cached(address).image.size(), QSize(342, 192));
        QCOMPARE(cache().downloadsStarted(), downloads + 2);

        // A smaller box is served by the sharper copy in memory, with no new fetch.
        cache().request(address, QSize(64, 64));
        QCOMPARE(cache().downloadsStarted(), downloads + 2);
    }

    void aLargerBoxAskedForDuringTheFetchIsDecodedToo()
    {
        const QString address = freshAddress();
        QSignalSpy ready(&cache(), &NetworkImageCache::ready);
        const int downloads = cache().downloadsStarted();
        cache().request(address, QSize(64, 64));
        cache().request(address, QSize(512, 320));
        QTRY_VERIFY(cache().cached(address).serves(QSize(512, 320)));
        QCOMPARE(cache().downloadsStarted(), downloads + 1);
        QCOMPARE(cache().cached(address).image.size(), QSize(480, 270));
    }

    void aMissingPictureFails()
    {
        QSignalSpy failed(&cache(), &NetworkImageCache::failed);
        const QString address = m_services.picturesUrl() + QStringLiteral("missing.png");
        cache().request(address, QSize(64, 64));
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), address);
        QVERIFY(cache().cached(address).image.isNull());
    }
};

QTEST_MAIN(NetworkImageCacheTest)
#include "tst_network_image_cache.moc"
