#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The column that screens stand in, for a window of the given width: the whole window up to
// 720 px wide, a centred column of at most 560 px in a wider one.
class ScreenColumn : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY widthChanged)
    Q_PROPERTY(qreal width READ width NOTIFY widthChanged)

public:
    using QObject::QObject;

    static qreal widthFor(qreal windowWidth);

    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    qreal width() const { return widthFor(m_windowWidth); }

signals:
    void widthChanged();

private:
    qreal m_windowWidth = 0;
};
