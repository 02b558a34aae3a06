lumavere_add_test(test_startup SOURCES e2e/startup/test_startup.cpp TIMEOUT 60)
target_compile_definitions(test_startup PRIVATE LUMAVERE_APP_PATH="$<TARGET_FILE:lumavere>")
add_dependencies(test_startup lumavere)
