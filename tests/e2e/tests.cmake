# End-to-end tests start the real application.
target_compile_definitions(tst_startup PRIVATE LUMAVERE_APP_PATH="$<TARGET_FILE:lumavere>")
add_dependencies(tst_startup lumavere)
set_tests_properties(tst_startup PROPERTIES TIMEOUT 60)
set_tests_properties(tst_launch_journey PROPERTIES TIMEOUT 120)
set_tests_properties(tst_library_and_webcast PROPERTIES TIMEOUT 180)
