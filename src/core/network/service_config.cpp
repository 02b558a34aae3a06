#include "core/network/service_config.h"

#include "build_settings.h"

ServiceConfig::ServiceConfig(QString launchApiBase, QString newsApiBase, QObject *parent)
    : QObject(parent), m_launchApiBase(std::move(launchApiBase)), m_newsApiBase(std::move(newsApiBase))
{
}

ServiceConfig *ServiceConfig::fromBuildSettings()
{
    return new ServiceConfig(QString::fromUtf8(BuildSettings::launchApiBase),
                             QString::fromUtf8(BuildSettings::newsApiBase));
}
