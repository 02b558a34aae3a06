# The freed-memory test reads this process's resident memory as the benchmarks do.
target_include_directories(tst_freed_memory PRIVATE ${PROJECT_SOURCE_DIR}/bench/support)
