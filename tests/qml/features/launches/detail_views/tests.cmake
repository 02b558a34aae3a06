include(${CMAKE_CURRENT_LIST_DIR}/../../../qml_tests.cmake)
lumavere_add_quick_test(tst_qml_detail_views DIR qml/features/launches/detail_views)
