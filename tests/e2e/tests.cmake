# End-to-end tests start the real application.
target_compile_definitions(tst_startup PRIVATE LUMAVERE_APP_PATH="$<TARGET_FILE:lumavere>")
add_dependencies(tst_startup lumavere)
set_tests_properties(tst_startup PROPERTIES TIMEOUT 60)
set_tests_properties(tst_launch_journey PROPERTIES TIMEOUT 120)

# Console runs of the real binary; the calendar they write is read back by Debian's python3-icalendar,
# which lives with the system interpreter.
find_program(LUMAVERE_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
target_compile_definitions(tst_console PRIVATE
  LUMAVERE_APP_PATH="$<TARGET_FILE:lumavere>"
  SYSTEM_PYTHON3="${LUMAVERE_SYSTEM_PYTHON3}"
  ICS_EVENTS_SCRIPT="${PROJECT_SOURCE_DIR}/tests/tools/ics_events.py")
add_dependencies(tst_console lumavere)
