include(${CMAKE_CURRENT_LIST_DIR}/../qml_tests.cmake)
lumavere_add_quick_test(tst_qml_widgets DIR qml/widgets)
