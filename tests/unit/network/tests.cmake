# The API client and the response cache, against the local service double.
lumavere_add_test(api_client_test SOURCES unit/network/api_client_test.cpp LIBS lumavere_fake_services)
lumavere_add_test(json_cache_test SOURCES unit/network/json_cache_test.cpp)
