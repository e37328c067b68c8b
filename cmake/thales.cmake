# thales_add_test(NAME name SOURCES ... LIBS ... [SCREEN file.json] [DESKTOP])
# A Qt Test executable registered with CTest, run headless on the offscreen
# platform; SCREEN gives that platform a screen of its own (size, resolution).
# DESKTOP runs it instead on a virtual X server with a window manager, which
# the test's own run starts on a free display and stops afterwards.
function(thales_add_test)
  cmake_parse_arguments(T "DESKTOP" "NAME;SCREEN" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  set(platform "offscreen")
  if(T_SCREEN)
    set(platform "offscreen:configfile=${T_SCREEN}")
  endif()
  if(T_DESKTOP)
    add_test(NAME ${T_NAME}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/shell/with_window_manager.sh $<TARGET_FILE:${T_NAME}>)
    set(platform "xcb")
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 600)
endfunction()
