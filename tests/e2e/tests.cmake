# End-to-end tests start the real application.
foreach(_test tst_startup tst_single_instance)
  target_compile_definitions(${_test} PRIVATE LUMAVERE_APP_PATH="$<TARGET_FILE:lumavere>")
  add_dependencies(${_test} lumavere)
endforeach()
set_tests_properties(tst_startup PROPERTIES TIMEOUT 60)
set_tests_properties(tst_single_instance PROPERTIES TIMEOUT 300)
set_tests_properties(tst_launch_journey PROPERTIES TIMEOUT 120)
set_tests_properties(tst_library_and_webcast PROPERTIES TIMEOUT 180)
