/*
 * Replaces the service configuration of the scope when the command line gives at least one
 * address. The other comes from the build settings: with only a news address given, the launch
 * address stays the built one.
 */
#include "app/service_overrides.h"

#include "app/command_line.h"
#include "core/network/network_providers.h"

void overrideServiceAddresses(ProviderScope &scope, const CommandLine &commandLine)
{
    if (!commandLine.launchApiBase && !commandLine.newsApiBase)
        return;
    const std::unique_ptr<ServiceConfig> built(ServiceConfig::fromBuildSettings());
    scope.overrideWith(serviceConfigProvider,
                       new ServiceConfig(commandLine.launchApiBase.value_or(built->launchApiBase()),
                                         commandLine.newsApiBase.value_or(built->newsApiBase())));
}
