# thales_add_test(NAME name SOURCES ... LIBS ... [SCREEN file.json])
# A Qt Test executable registered with CTest, run headless on the offscreen
# platform; SCREEN gives that platform a screen of its own (size, resolution).
function(thales_add_test)
  cmake_parse_arguments(T "" "NAME;SCREEN" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(platform "offscreen")
  if(T_SCREEN)
    set(platform "offscreen:configfile=${T_SCREEN}")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 600)
endfunction()
