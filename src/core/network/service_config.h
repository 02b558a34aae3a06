#pragma once

#include <QObject>
#include <QString>

// The root addresses (scheme, host, optional port) of the two services. The build settings
// give the defaults; tests and the gallery point them at a local double instead.
class ServiceConfig : public QObject
{
    Q_OBJECT
public:
    ServiceConfig(QString launchApiBase, QString newsApiBase, QObject *parent = nullptr);
    static ServiceConfig *fromBuildSettings();

    const QString &launchApiBase() const { return m_launchApiBase; }
    const QString &newsApiBase() const { return m_newsApiBase; }

private:
    QString m_launchApiBase;
    QString m_newsApiBase;
};
