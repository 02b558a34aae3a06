# News records, endpoints and providers, against the local service double.
lumavere_add_test(news_test SOURCES unit/news/news_test.cpp LIBS lumavere_fake_services)
