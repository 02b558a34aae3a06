#include "app/window_size_memory.h"

#include "app/window_size.h"
#include "core/network/network_providers.h"
#include "core/qml/engine_scope.h"
#include "core/state/provider_scope.h"
#include "core/storage/prefs_store.h"

#include <QQmlInfo>
#include <QQuickWindow>
#include <QScreen>

namespace {
const QString sizeKey = QStringLiteral("window.size");
}

WindowSizeMemory::WindowSizeMemory(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(500);
    connect(&m_settle, &QTimer::timeout, this, &WindowSizeMemory::remember);
}

void WindowSizeMemory::componentComplete()
{
    if (!m_window) {
        qmlWarning(this) << "WindowSizeMemory needs its window";
        return;
    }
    m_store = engineScope(this).read(prefsProvider);
    // The window's own children complete before it, so it is sized before it is first shown.
    const QScreen *screen = m_window->screen();
    m_window->resize(windowSizeToOpen(m_store->getString(sizeKey), screen ? screen->availableSize() : QSize()));

    const auto settle = [this] { m_settle.start(); };
    connect(m_window, &QWindow::widthChanged, this, settle);
    connect(m_window, &QWindow::heightChanged, this, settle);
    m_window->installEventFilter(this);
}

bool WindowSizeMemory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        remember();
    return QObject::eventFilter(watched, event);
}

void WindowSizeMemory::remember()
{
    m_settle.stop();
    if (m_window->visibility() != QWindow::Windowed)
        return;
    const QString size = windowSizeText(m_window->size());
    if (m_store->getString(sizeKey) != size)
        m_store->setString(sizeKey, size);
}
