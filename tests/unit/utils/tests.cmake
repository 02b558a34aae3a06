lumavere_add_test(tst_dates SOURCES unit/utils/tst_dates.cpp)
lumavere_add_test(tst_plural SOURCES unit/utils/tst_plural.cpp)
lumavere_add_test(tst_json_reader SOURCES unit/utils/tst_json_reader.cpp)
