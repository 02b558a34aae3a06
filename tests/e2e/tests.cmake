# End-to-end tests start the real application.
target_compile_definitions(tst_startup PRIVATE LUMAVERE_APP_PATH="$<TARGET_FILE:lumavere>")
add_dependencies(tst_startup lumavere)
set_tests_properties(tst_startup PROPERTIES TIMEOUT 60)
