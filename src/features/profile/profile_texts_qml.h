#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the profile screen shows that comes from the build, and its number-made texts, for QML.
class ProfileTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QString launchServiceInfoUrl READ launchServiceInfoUrl CONSTANT)
    Q_PROPERTY(QString newsServiceInfoUrl READ newsServiceInfoUrl CONSTANT)
public:
    using QObject::QObject;

    QString versionLine() const;
    QString launchServiceInfoUrl() const;
    QString newsServiceInfoUrl() const;
    Q_INVOKABLE QString leadTimeLabel(int minutes) const;
    // The noun alone that agrees with n.
    Q_INVOKABLE QString plural(int n, const QString &one, const QString &few, const QString &many) const;
};
