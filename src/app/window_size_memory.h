#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

class PrefsStore;

// Opens `window` at the size it last had and remembers the size the user gives it, under
// "window.size" in the preferences store: once resizing has stopped for half a second, and at
// once when the window closes. A maximised, full-screen or minimised window's size is the
// screen's, not the user's, and is never stored.
class WindowSizeMemory : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickWindow *window MEMBER m_window NOTIFY windowChanged)
public:
    explicit WindowSizeMemory(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void windowChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void remember();

    QQuickWindow *m_window = nullptr;
    PrefsStore *m_store = nullptr;
    QTimer m_settle;
};
