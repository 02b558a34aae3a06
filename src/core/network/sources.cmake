# Network: the API client, the response cache and the shared network providers.
list(APPEND LUMAVERE_CORE_SOURCES
  core/network/api_exception.h core/network/api_exception.cpp
  core/network/json_syntax_error.h
  core/network/ready_future.h
  core/network/http_failure.h core/network/http_failure.cpp
  core/network/http_client.h core/network/http_client.cpp
  core/network/cache_entry.h
  core/network/cache_bound.h core/network/cache_bound.cpp
  core/network/json_cache.h core/network/json_cache.cpp
  core/network/api_client.h core/network/api_client.cpp
  core/network/service_config.h core/network/service_config.cpp
  core/network/network_providers.h
)
