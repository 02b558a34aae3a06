# End-to-end tests start the real application.
foreach(_test tst_startup tst_single_instance)
  target_compile_definitions(${_test} PRIVATE LUMAVERE_APP_PATH="$<TARGET_FILE:lumavere>")
  add_dependencies(${_test} lumavere)
endforeach()
set_tests_properties(tst_startup PROPERTIES TIMEOUT 60)
set_tests_properties(tst_single_instance PROPERTIES TIMEOUT 300)
set_tests_properties(tst_launch_journey PROPERTIES TIMEOUT 120)
set_tests_properties(tst_library_and_webcast PROPERTIES TIMEOUT 180)
set_tests_properties(tst_hostile_texts PROPERTIES TIMEOUT 180)

# Console runs of the real binary; the calendar they write is read back by Debian's python3-icalendar,
# which lives with the system interpreter.
find_program(LUMAVERE_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
target_compile_definitions(tst_console PRIVATE
  LUMAVERE_APP_PATH="$<TARGET_FILE:lumavere>"
  SYSTEM_PYTHON3="${LUMAVERE_SYSTEM_PYTHON3}"
  ICS_EVENTS_SCRIPT="${PROJECT_SOURCE_DIR}/tests/tools/ics_events.py")
add_dependencies(tst_console lumavere)
set_tests_properties(tst_accessibility PROPERTIES TIMEOUT 180)
