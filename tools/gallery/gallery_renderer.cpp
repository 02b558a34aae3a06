#include "gallery_renderer.h"

#include "core/theme/app_palette_x.h"
#include "core/clock/now_provider.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <algorithm>

namespace {

// Long enough for entry animations (300-350 ms) to finish before the grab.
constexpr int kSettleMs = 700;

void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

GalleryRenderer::GalleryRenderer(QQmlEngine &engine, AppPaletteX &theme, NowProvider &now, QDateTime defaultNow)
    : m_engine(engine)
    , m_theme(theme)
    , m_now(now)
    , m_defaultNow(std::move(defaultNow))
{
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
    const int settleMs = std::max(kSettleMs, view.rootObject()->property("pageSettleMs").toInt());

    view.resize(size);
    view.show();
    waitFor(settleMs);
    const QImage image = view.grabWindow();
    if (image.isNull())
        return QStringLiteral("grab failed");
    if (!image.save(pngPath))
        return QStringLiteral("cannot write ") + pngPath;
    return {};
}
