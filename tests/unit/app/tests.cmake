lumavere_add_test(test_router SOURCES unit/app/test_router.cpp LIBS lumavere_ui)
