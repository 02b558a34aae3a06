#include "core/widgets/picture_decoding.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTest>

namespace {

// A 480 × 270 picture as stored in a file of `format`, tagged to be turned by `transformation`.
QByteArray storedPicture(const QByteArray &format,
                         QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
{
    QImage image(480, 270, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setTransformation(transformation);
    writer.write(image);
    return bytes;
}

} // namespace

class PictureDecodingTest : public QObject
{
    Q_OBJECT

private slots:
    void boxRoundsUpInSteps_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("box");
        QTest::newRow("not laid out") << QSizeF(0, 60) << 1.0 << QSize();
        QTest::newRow("thumbnail") << QSizeF(60, 60) << 1.0 << QSize(64, 64);
        QTest::newRow("thumbnail on a dense screen") << QSizeF(60, 60) << 2.0 << QSize(128, 128);
        QTest::newRow("hero") << QSizeF(460.5, 259) << 1.0 << QSize(512, 320);
        QTest::newRow("on a step") << QSizeF(128, 64) << 1.0 << QSize(128, 64);
    }

    void boxRoundsUpInSteps()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, ratio);
        QFETCH(QSize, box);
        QCOMPARE(pictureBox(size, ratio), box);
    }

    void decodesTheSmallestCoveringSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("decoded");
        QTest::addColumn<bool>("complete");
        const QByteArray png = storedPicture("png");
        QTest::newRow("thumbnail of a wide picture") << png << QSize(64, 64) << QSize(114, 64) << false;
        QTest::newRow("tall box") << png << QSize(64, 256) << QSize(456, 256) << false;
        QTest::newRow("box larger than the file") << png << QSize(512, 320) << QSize(480, 270) << true;
        QTest::newRow("no box") << png << QSize() << QSize(480, 270) << true;
        // Stored wide, shown tall: the box applies to the upright picture.
        QTest::newRow("turned upright") << storedPicture("jpeg", QImageIOHandler::TransformationRotate90)
                                        << QSize(64, 64) << QSize(64, 114) << false;
    }

    void decodesTheSmallestCoveringSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, box);
        QFETCH(QSize, decoded);
        QFETCH(bool, complete);
        const DecodedPicture picture = decodePicture(bytes, box);
        QCOMPARE(picture.image.size(), decoded);
        QCOMPARE(picture.complete, complete);
        QVERIFY(picture.serves(box));
    }

    void aSmallCopyServesNoLargerBox()
    {
        const DecodedPicture small = decodePicture(storedPicture("png"), QSize(64, 64));
        QVERIFY(!small.serves(QSize(128, 128)));
        QVERIFY(decodePicture(storedPicture("png"), QSize()).serves(QSize(4096, 4096)));
    }

    void bytesThatAreNoPictureGiveNothing()
    {
        const DecodedPicture picture = decodePicture("<html>not found</html>", QSize(64, 64));
        QVERIFY(picture.image.isNull());
        QVERIFY(!picture.serves(QSize(64, 64)));
    }
};

QTEST_GUILESS_MAIN(PictureDecodingTest)
#include "tst_picture_decoding.moc"
