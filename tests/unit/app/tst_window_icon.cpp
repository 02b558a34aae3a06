#include "app/window_icon.h"

#include <QGuiApplication>
#include <QTest>

class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void everySizeIsTheDrawnTile_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }

    void everySizeIsTheDrawnTile()
    {
        QFETCH(int, size);
        const QImage image = applicationIcon().pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // A rounded tile with a margin: clear corners, an opaque navy edge.
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
        const QRgb edge = image.pixel(size / 2, size - size / 8);
        QCOMPARE(qAlpha(edge), 255);
        QVERIFY(qBlue(edge) > qRed(edge));
    }
};

QTEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"
