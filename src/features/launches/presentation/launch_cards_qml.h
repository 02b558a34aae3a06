#pragma once

#include "core/theme/app_color_scheme.h"
#include "features/launches/data/launch_models.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The texts and colours of the launch cards and live times, for QML.
class LaunchCards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString countdown(const QDateTime &target, const QDateTime &now) const;
    Q_INVOKABLE QString relative(const QDateTime &time, const QDateTime &now) const;
    Q_INVOKABLE QString dateTimeLine(const QDateTime &instant, bool utc) const;
    Q_INVOKABLE QString date(const QDateTime &instant, bool utc) const;
    Q_INVOKABLE QString launchHeroTag(const QString &id) const;
    Q_INVOKABLE QStringList heroTags(const Launch &launch) const;
    Q_INVOKABLE QString placeLine(const Launch &launch) const;
    Q_INVOKABLE QString rowSecondLine(const Launch &launch) const;
    Q_INVOKABLE QColor launchStatusColor(const LaunchStatus &status, const AppColorScheme &scheme) const;
};
