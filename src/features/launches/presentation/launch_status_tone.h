#pragma once

#include "core/theme/app_color_scheme.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The colour of a launch status in the current scheme, for a badge or a status text.
class LaunchStatusTone : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // A launch status record, or undefined (transparent).
    Q_PROPERTY(QVariant status READ status WRITE setStatus NOTIFY colorChanged)
    Q_PROPERTY(AppColorScheme scheme READ scheme WRITE setScheme NOTIFY colorChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)

public:
    using QObject::QObject;

    QVariant status() const { return m_status; }
    void setStatus(const QVariant &status);
    AppColorScheme scheme() const { return m_scheme; }
    void setScheme(const AppColorScheme &scheme);
    QColor color() const;

signals:
    void colorChanged();

private:
    QVariant m_status;
    AppColorScheme m_scheme;
};
