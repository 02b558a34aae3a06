# The fuzz targets: each <name> is built from fuzz_<name>.cpp and seeded from corpus/<name>/.
set(LUMAVERE_FUZZ_TARGETS api_body cache_entry records subscriptions)
