#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The named motion curves, as functions of progress for views that map one
// animated value through several curves at once (a layer's fade and slide).
class Curves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static qreal easeOut(qreal t);
    Q_INVOKABLE static qreal easeOutCubic(qreal t);
    Q_INVOKABLE static qreal easeInCubic(qreal t);
};
