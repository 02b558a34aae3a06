# lumavere_add_quick_test(<name> DIR <folder under tests/ holding tst_*.qml>)
# A Qt Quick Test runner over the QML module, run headless by CTest.
function(lumavere_add_quick_test name)
  cmake_parse_arguments(Q "" "DIR" "" ${ARGN})
  lumavere_add_test(${name}
    SOURCES qml/quick_test_main.cpp qml/quick_test_setup.h
            ../tools/gallery/fixture_loader.h ../tools/gallery/fixture_loader.cpp
    LIBS lumavere_ui Qt6::QuickTest)
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${Q_DIR}")
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/qml ${PROJECT_SOURCE_DIR}/tools/gallery)
endfunction()
