# thales_add_test(NAME name SOURCES ... LIBS ... [SCREEN file.json] [DESKTOP | BARE_DESKTOP] [GOLDEN folder])
# A Qt Test executable registered with CTest, run headless on the offscreen
# platform; SCREEN gives that platform a screen of its own (size, resolution).
# DESKTOP runs it instead on a virtual X server with a window manager, which
# the test's own run starts on a free display and stops afterwards, once on a
# 1366 x 768 screen (NAME) and once on a 1920 x 1080 one (NAME_1920).
# BARE_DESKTOP does the same on an X server without a window manager.
# GOLDEN names the source folder of the test's reference pictures
# (support/reference_pictures.h): the test gets it as THALES_GOLDEN_DIR, a
# folder of its build tree for the differences as THALES_GOLDEN_OUT, and the
# label "golden", by which update_golden_images rewrites the references.
function(thales_add_test)
  cmake_parse_arguments(T "DESKTOP;BARE_DESKTOP" "NAME;SCREEN;GOLDEN" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  set(platform "offscreen")
  if(T_SCREEN)
    set(platform "offscreen:configfile=${T_SCREEN}")
  endif()
  if(T_DESKTOP OR T_BARE_DESKTOP)
    # On the two classroom screens, each run with a desktop of its own.
    set(wrapper ${CMAKE_SOURCE_DIR}/tests/shell/with_window_manager.sh)
    set(bare)
    if(T_BARE_DESKTOP)
      set(bare --no-window-manager)
    endif()
    add_test(NAME ${T_NAME} COMMAND bash ${wrapper} --screen 1366x768x24 ${bare} $<TARGET_FILE:${T_NAME}>)
    add_test(NAME ${T_NAME}_1920 COMMAND bash ${wrapper} --screen 1920x1080x24 ${bare} $<TARGET_FILE:${T_NAME}>)
    set_tests_properties(${T_NAME}_1920 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;ASAN_OPTIONS=detect_leaks=0"
                         TIMEOUT 600)
    set(platform "xcb")
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 600)
  if(T_GOLDEN)
    target_compile_definitions(${T_NAME} PRIVATE THALES_GOLDEN_DIR="${T_GOLDEN}"
                               THALES_GOLDEN_OUT="${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}-diff")
    set_tests_properties(${T_NAME} PROPERTIES LABELS golden)
    set_property(GLOBAL APPEND PROPERTY THALES_GOLDEN_TESTS ${T_NAME})
  endif()
endfunction()
