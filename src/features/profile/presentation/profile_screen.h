#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the profile screen shows from the build and its reminder choices, as properties of
// the screen.
class ProfileScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // «Lumavere 0.1.0 • Космос ближе каждый день».
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QString launchServiceInfoUrl READ launchServiceInfoUrl CONSTANT)
    Q_PROPERTY(QString newsServiceInfoUrl READ newsServiceInfoUrl CONSTANT)
    // The reminder lead times offered: [{minutes, label}].
    Q_PROPERTY(QVariantList leadChoices READ leadChoices CONSTANT)

public:
    using QObject::QObject;

    QString versionLine() const;
    QString launchServiceInfoUrl() const;
    QString newsServiceInfoUrl() const;
    QVariantList leadChoices() const;
};
