#pragma once

#include "app/theme/app_color_scheme.h"
#include "features/launches/data/launch_models.h"

#include <QColor>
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
    Q_INVOKABLE QColor launchStatusColor(const LaunchStatus &status, const AppColorScheme &scheme) const;
};
