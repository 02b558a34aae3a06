#include "gallery_renderer.h"

#include "stepped_animation_driver.h"

#include "core/clock/now_provider.h"
#include "core/theme/app_palette_x.h"
#include "core/widgets/network_image.h"
#include "core/widgets/network_image_cache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Animation time between loading a page and the grab, in steps of 10 ms: entrances and fades
// (up to 420 ms) are over, and the shimmer's 1400 ms sweep stands at its middle.
constexpr int kAnimationMs = 2100;
constexpr int kStepMs = 10;
// How long pictures from the local double may take to arrive, in wall-clock time.
constexpr int kArrivalTimeoutMs = 10000;

void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool anyPictureLoading(const QQuickItem *item)
{
    const auto *image = qobject_cast<const NetworkImage *>(item);
    if (image && image->status() == NetworkImage::Status::Loading)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), anyPictureLoading);
}

// The height the page asks for, in whole pixels.
int heightOf(const QQuickView &view)
{
    return int(std::ceil(view.rootObject()->property("contentHeight").toReal()));
}

} // namespace

GalleryRenderer::GalleryRenderer(QQmlEngine &engine, AppPaletteX &theme, NowProvider &now,
                                 SteppedAnimationDriver &clock, QDateTime defaultNow)
    : m_engine(engine)
    , m_theme(theme)
    , m_now(now)
    , m_clock(clock)
    , m_defaultNow(std::move(defaultNow))
{
}

// Pictures and objects created in the background arrive at wall-clock speed; the animation
// clock stands still meanwhile.
bool GalleryRenderer::waitForArrivals(QQuickView &view) const
{
    QElapsedTimer waited;
    waited.start();
    do {
        waitFor(5);
        const QQmlIncubationController *incubation = m_engine.incubationController();
        const bool incubating = incubation && incubation->incubatingObjectCount() > 0;
        if (!incubating && !anyPictureLoading(view.contentItem()))
            return true;
    } while (waited.elapsed() < kArrivalTimeoutMs);
    return false;
}

void GalleryRenderer::animate(int durationMs)
{
    for (int ms = 0; ms < durationMs; ms += kStepMs) {
        QCoreApplication::processEvents();
        m_clock.step(kStepMs);
    }
    QCoreApplication::processEvents();
}

QString GalleryRenderer::render(const QString &page, bool dark, QSize size, const QString &pngPath)
{
    m_theme.setDark(dark);
    m_now.setFixed(m_defaultNow);

    QQuickView view(&m_engine, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setColor(m_theme.pageBackground());
    view.setInitialProperties({{QStringLiteral("page"), QUrl(QStringLiteral("qrc:/gallery/pages/%1.qml").arg(page))},
                               {QStringLiteral("viewWidth"), size.width()}});
    view.setSource(QUrl(QStringLiteral("qrc:/gallery/GalleryFrame.qml")));
    if (view.status() != QQuickView::Ready) {
        QStringList errors;
        for (const QQmlError &e : view.errors())
            errors << e.toString();
        return errors.join(QLatin1Char('\n'));
    }
    const QString pageError = view.rootObject()->property("error").toString();
    if (!pageError.isEmpty())
        return pageError;
    // A page may run at its own instant (property string galleryNow).
    const QString pageNow = view.rootObject()->property("pageNow").toString();
    if (!pageNow.isEmpty())
        m_now.setFixed(QDateTime::fromString(pageNow, Qt::ISODate).toUTC());

    // A page whose entrance runs longer says how long (property int gallerySettleMs).
    const int settleMs = std::max(kAnimationMs, view.rootObject()->property("pageSettleMs").toInt());

    view.resize(size);
    view.show();
    if (!waitForArrivals(view))
        return QStringLiteral("pictures still loading after %1 ms").arg(kArrivalTimeoutMs);
    // A page taller than the window makes the window taller, laid out at the same width.
    view.resize(size.width(), std::max(size.height(), heightOf(view)));
    QCoreApplication::processEvents();
    // Rows built while the page animated (their data came from the double meanwhile) ask for
    // their pictures then, and those arrive at wall-clock speed: once they are in, the page
    // settles again, so that their fade-ins end whenever they arrived.
    for (int round = 0;; ++round) {
        const int downloadsBefore = NetworkImageCache::instance().downloadsStarted();
        animate(settleMs);
        if (!waitForArrivals(view))
            return QStringLiteral("pictures still loading after %1 ms").arg(kArrivalTimeoutMs);
        if (NetworkImageCache::instance().downloadsStarted() == downloadsBefore)
            break;
        if (round == 3)
            return QStringLiteral("pictures kept starting to load while the page animated");
    }
    if (heightOf(view) > view.height())
        return QStringLiteral("the page grew while it animated");
    const QImage image = view.grabWindow();
    if (image.isNull())
        return QStringLiteral("grab failed");
    if (!image.save(pngPath))
        return QStringLiteral("cannot write ") + pngPath;
    return {};
}
