lumavere_add_test(tst_app_theme SOURCES unit/theme/tst_app_theme.cpp LIBS lumavere_ui Qt6::Gui)
