#include "core/widgets/picture_disk_cache.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int kPictureBytes = 25000;

QUrl address(const QString &name)
{
    return QUrl(QStringLiteral("http://127.0.0.1/pictures/%1.png").arg(name));
}

QByteArray bytesOf(const QString &name)
{
    return QByteArray(kPictureBytes, name.at(0).toLatin1());
}

void put(QNetworkDiskCache &cache, const QString &name)
{
    QNetworkCacheMetaData meta;
    meta.setUrl(address(name));
    meta.setSaveToDisk(true);
    meta.setRawHeaders({{"Content-Type", "image/png"}});
    QIODevice *device = cache.prepare(meta);
    QVERIFY(device);
    device->write(bytesOf(name));
    cache.insert(device);
}

QByteArray read(QNetworkDiskCache &cache, const QString &name)
{
    const std::unique_ptr<QIODevice> device(cache.data(address(name)));
    return device ? device->readAll() : QByteArray();
}

// File times are only as fine as the kernel's tick: let it move between two writes.
void nextTick()
{
    QTest::qSleep(20);
}

} // namespace

class TestPictureDiskCache : public QObject
{
    Q_OBJECT

private slots:
    void overItsBoundTheLeastRecentlyUsedGo_data()
    {
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("nothing read: the first stored goes") << QStringList{} << QStringList{"b", "c"};
        QTest::newRow("the first read again: the second goes") << QStringList{"a"} << QStringList{"a", "c"};
        QTest::newRow("both older ones read, the first last") << QStringList{"b", "a"} << QStringList{"a", "b"};
    }

    void overItsBoundTheLeastRecentlyUsedGo()
    {
        QFETCH(QStringList, reads);
        QFETCH(QStringList, kept);
        QTemporaryDir dir;
        PictureDiskCache cache(dir.path(), 10 * kPictureBytes);
        for (const QString name : {"a", "b", "c"}) {
            put(cache, name);
            nextTick();
        }
        for (const QString &name : reads) {
            QCOMPARE(read(cache, name), bytesOf(name));
            nextTick();
        }

        // Room for two of the three: the cache trims itself to 90 % of the new bound.
        cache.setMaximumCacheSize(kPictureBytes * 5 / 2);

        for (const QString name : {"a", "b", "c"})
            QCOMPARE(cache.metaData(address(name)).isValid(), kept.contains(name));
        for (const QString &name : kept)
            QCOMPARE(read(cache, name), bytesOf(name));
    }

    void aReadKeepsWhatWasStored()
    {
        QTemporaryDir dir;
        PictureDiskCache cache(dir.path(), 10 * kPictureBytes);
        put(cache, QStringLiteral("a"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(read(cache, QStringLiteral("a")), bytesOf(QStringLiteral("a")));
        const QNetworkCacheMetaData meta = cache.metaData(address(QStringLiteral("a")));
        QCOMPARE(meta.url(), address(QStringLiteral("a")));
        QVERIFY(meta.saveToDisk());
        QVERIFY(meta.rawHeaders().contains({"Content-Type", "image/png"}));
        QVERIFY(cache.cacheSize() < 2 * kPictureBytes);
        QVERIFY(!cache.data(address(QStringLiteral("never-stored"))));
    }
};

QTEST_GUILESS_MAIN(TestPictureDiskCache)
#include "tst_picture_disk_cache.moc"
