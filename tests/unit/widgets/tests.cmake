lumavere_add_test(tst_widget_rules SOURCES unit/widgets/tst_widget_rules.cpp LIBS lumavere_ui)
