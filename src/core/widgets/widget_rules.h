#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rules of the shared views that QML asks C++ for.
class WidgetRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE bool isLoadableImageUrl(const QString &address) const;
    Q_INVOKABLE QString avatarAbbreviation(const QString &abbreviation) const;
    // The width of the column that screens stand in: the whole window up to 720 px wide, a
    // centred column of at most 560 px in a wider one.
    Q_INVOKABLE static qreal columnWidth(qreal windowWidth);
};
