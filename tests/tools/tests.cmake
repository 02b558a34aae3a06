# The gallery renders a page to a non-blank PNG (only when the tools are built).
if(TARGET lumavere_gallery)
  add_test(NAME gallery_renders_png
    COMMAND ${CMAKE_COMMAND}
      -DGALLERY=$<TARGET_FILE:lumavere_gallery>
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/gallery_test
      -P ${CMAKE_CURRENT_LIST_DIR}/check_gallery.cmake)
  set_tests_properties(gallery_renders_png PROPERTIES TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;LANG=C.UTF-8")

  # Two runs give the same PNGs, byte for byte.
  add_test(NAME gallery_repeats_exactly
    COMMAND ${CMAKE_COMMAND}
      -DGALLERY=$<TARGET_FILE:lumavere_gallery>
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/gallery_repeats
      -P ${CMAKE_CURRENT_LIST_DIR}/check_gallery_repeats.cmake)
  set_tests_properties(gallery_repeats_exactly PROPERTIES TIMEOUT 180
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;LANG=C.UTF-8")
endif()

# Code never reaches up a layer (and the check itself notices when it does).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME layers_point_down COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_layers.py ${PROJECT_SOURCE_DIR}/src)
add_test(NAME layers_check_notices_an_upward_reach COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_layers.py --self-test)

# Fixture launches show pictures served on this machine.
if(TARGET lumavere_fake_services)
  lumavere_add_test(tst_local_pictures
    SOURCES tools/tst_local_pictures.cpp
            ../tools/gallery/fixture_loader.h ../tools/gallery/fixture_loader.cpp
            ../tools/gallery/local_pictures.h ../tools/gallery/local_pictures.cpp
    LIBS lumavere_fake_services)
  target_include_directories(tst_local_pictures PRIVATE ${PROJECT_SOURCE_DIR}/tools/gallery)
endif()
