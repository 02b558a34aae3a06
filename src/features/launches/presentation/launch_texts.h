#pragma once

#include "features/launches/data/launch.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The texts a card or row writes about its launch, as properties: the view sets the launch
// and binds to them.
class LaunchTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // A launch record, or undefined.
    Q_PROPERTY(QVariant launch READ launch WRITE setLaunch NOTIFY launchChanged)
    // The tag the launch's picture carries for its flight into the detail header.
    Q_PROPERTY(QString heroTag READ heroTag NOTIFY launchChanged)
    Q_PROPERTY(QStringList heroTags READ heroTags NOTIFY launchChanged)
    Q_PROPERTY(QString placeLine READ placeLine NOTIFY launchChanged)
    Q_PROPERTY(QString rowSecondLine READ rowSecondLine NOTIFY launchChanged)

public:
    using QObject::QObject;

    QVariant launch() const { return m_launchValue; }
    void setLaunch(const QVariant &launch);

    QString heroTag() const;
    QStringList heroTags() const;
    QString placeLine() const;
    QString rowSecondLine() const;

signals:
    void launchChanged();

private:
    QVariant m_launchValue;
    std::optional<Launch> m_launch;
};
