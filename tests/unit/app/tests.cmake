lumavere_add_test(test_router SOURCES unit/app/test_router.cpp LIBS lumavere_ui)
lumavere_add_test(test_startup_scope SOURCES unit/app/test_startup_scope.cpp LIBS lumavere_ui)
lumavere_add_test(test_russian_locale SOURCES unit/app/test_russian_locale.cpp LIBS lumavere_ui)
lumavere_add_test(test_qml_watch SOURCES unit/app/test_qml_watch.cpp LIBS lumavere_ui)
