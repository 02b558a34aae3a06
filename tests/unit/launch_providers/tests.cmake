# The launch endpoints and the providers over them, against the local service double.
lumavere_add_test(launch_api_test SOURCES unit/launch_providers/launch_api_test.cpp LIBS lumavere_fake_services)
lumavere_add_test(launch_providers_test SOURCES unit/launch_providers/launch_providers_test.cpp
  LIBS lumavere_fake_services)
