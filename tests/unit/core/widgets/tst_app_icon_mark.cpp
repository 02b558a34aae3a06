// The application icon (resources/icons, rendered from its SVG) shows the same mark as the
// window's logo: the mark painted by OrbitMark at the icon's placement matches the pictures.
#include "core/widgets/orbit_mark.h"

#include <QPainter>
#include <QTest>

namespace {

// Where the SVG puts the mark on its 256 px tile: the mark's canvas is 145 px high
// (scale 1.45 of a 100-unit canvas) with its top left corner here.
constexpr qreal kMarkHeight = 145.0;
const QPointF kMarkOrigin(45.785, 50.458);

QImage paintedIcon(int size)
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient navy(16, 16, 240, 240);
        navy.setColorAt(0, QColor(0x1B2A41));
        navy.setColorAt(1, QColor(0x0F1C2E));
        painter.setPen(Qt::NoPen);
        painter.setBrush(navy);
        painter.drawRoundedRect(QRectF(16, 16, 224, 224), 48, 48);
        painter.translate(kMarkOrigin);
        OrbitMark mark;
        mark.setSize(QSizeF(1.15 * kMarkHeight, kMarkHeight));
        mark.setInkColor(QColor(0xEAF1F8));   // the dark theme's ink
        mark.setAccentColor(QColor(0x1AA9E8)); // sky blue
        mark.paint(&painter);
    }
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The share of pixels where the two pictures differ clearly in some channel.
double differingShare(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int worst = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (worst > 48)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

} // namespace

class TestAppIconMark : public QObject
{
    Q_OBJECT

private slots:
    void iconShowsTheLogosMark_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }

    void iconShowsTheLogosMark()
    {
        QFETCH(int, size);
        const QImage icon = QImage(QStringLiteral(":/Lumavere/resources/icons/lumavere-%1.png").arg(size))
                                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        const QImage painted = paintedIcon(size).convertToFormat(QImage::Format_ARGB32);
        // Two renderers smooth edges differently (a few pixels); a shape out of place, or a PNG not
        // rendered again after the SVG changed, differs over whole strokes.
        QVERIFY2(differingShare(icon, painted) < 0.001, qPrintable(QString::number(differingShare(icon, painted))));
    }
};

QTEST_MAIN(TestAppIconMark)
#include "tst_app_icon_mark.moc"
