lumavere_add_test(test_state SOURCES unit/state/test_state.cpp)
