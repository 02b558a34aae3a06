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
};
