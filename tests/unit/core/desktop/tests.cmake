lumavere_add_test(tst_open_external SOURCES unit/core/desktop/tst_open_external.cpp LIBS lumavere_ui)
