# Checks that run the gallery and look at its PNGs (only when the tools are built).
if(TARGET lumavere_gallery)
  function(lumavere_add_gallery_check name script timeout)
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND}
        -DGALLERY=$<TARGET_FILE:lumavere_gallery>
        -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}
        -P ${CMAKE_CURRENT_LIST_DIR}/${script})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;LANG=C.UTF-8")
  endfunction()
  # A page comes out as a non-blank PNG.
  lumavere_add_gallery_check(gallery_renders_png check_gallery.cmake 120)
  # Two runs give the same PNGs, byte for byte.
  lumavere_add_gallery_check(gallery_repeats_exactly check_gallery_repeats.cmake 180)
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
    LIBS lumavere_fake_services)
  target_include_directories(tst_local_pictures PRIVATE ${PROJECT_SOURCE_DIR}/tools/gallery)
endif()

# `cmake --install` gives the program, its desktop entry, metadata and icons, and the desktop's
# validators accept them.
add_test(NAME install_passes_desktop_validators
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_install.py
    --build ${CMAKE_BINARY_DIR} --source ${PROJECT_SOURCE_DIR}
    --work ${CMAKE_CURRENT_BINARY_DIR}/install_check
    --app-id ${LUMAVERE_APP_ID} --version ${PROJECT_VERSION})
set_tests_properties(install_passes_desktop_validators PROPERTIES TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")

# The package's run-time dependencies (debian/control) name the Debian package of every QML module
# the program loads, which the shared library dependencies cannot see; and the check itself
# notices a missing one.
add_test(NAME deb_depends_name_every_qml_module
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_deb_qml_depends.py
    --src ${PROJECT_SOURCE_DIR}/src --control ${PROJECT_SOURCE_DIR}/debian/control
    --qml-dir ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML})
add_test(NAME deb_depends_check_notices_a_missing_module
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_deb_qml_depends.py --self-test)
