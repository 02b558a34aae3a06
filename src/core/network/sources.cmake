# Network: the clock, the API client, the response cache and the shared network providers.
list(APPEND LUMAVERE_CORE_SOURCES
  core/network/now_provider.h core/network/now_provider.cpp
  core/network/api_exception.h core/network/api_exception.cpp
  core/network/network_providers.h
)
