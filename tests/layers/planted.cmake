# The include check of cmake/check_layers.cmake, on a small tree of folders
# named as the program's: the tree passes, then each include planted against
# the layers alone makes it fail, naming the file and the include (or, for a
# folder the table does not hold, the file and its folder).
#
#     cmake -DWORK=<empty folder to write in> -P tests/layers/planted.cmake
cmake_minimum_required(VERSION 3.21)
set(check ${CMAKE_CURRENT_LIST_DIR}/../../cmake/check_layers.cmake)
file(REMOVE_RECURSE ${WORK})

# The tree: each file includes only what its layer may use.
set(tree
  "numbers/numbers.h|"
  "figure/model/figure_model.h|"
  "figure/common/figure_control.h|figure/model/figure_model.h"
  "figure/plane/plane_control.h|figure/common/figure_control.h"
  "figure/space/space_control.h|figure/common/figure_control.h"
  "figure/figure_factory.h|figure/plane/plane_control.h"
  "page/page.h|figure/figure_factory.h"
  "page/page.cpp|numbers/numbers.h"
  "chapters/common/intro_page.h|page/page.h"
  "chapters/direct/direct_pages.cpp|chapters/common/intro_page.h"
  "chapters/further/further_pages.h|chapters/common/intro_page.h"
  "app/program.cpp|chapters/direct/direct_pages.cpp"
  "tests/support/pupil.h|app/program.cpp"
  "tests/shell/test_frame.cpp|tests/support/pupil.h")

# Each case: the file planted, the include it holds.
set(cases
  "numbers/planted.h|page/page.h"                                  # up: numbers below the pages
  "figure/model/planted.h|page/page.h"                             # up: the figures below the pages
  "figure/model/planted.cpp|figure/plane/plane_control.h"          # up: the model below the controls
  "figure/common/planted.h|figure/figure_factory.h"                # up: the factory above what it builds
  "figure/plane/planted.cpp|figure/space/space_control.h"          # sideways: one control, the other
  "chapters/direct/planted.cpp|chapters/further/further_pages.h"   # sideways: one chapter, another
  "chapters/common/planted.h|chapters/direct/direct_pages.cpp"     # up: the common part of the chapters
  "tests/shell/planted.cpp|tests/figure/fixture.h"                 # sideways: one test folder, another
  "figure/model/planted.h|<page/page.h>"                           # up, in angle brackets
  "chapters/converse/planted.h|<chapters/further/further_pages.h>" # sideways, in angle brackets
  "tests/shell/planted.cpp|tests/shell/missing.h"                  # an include found nowhere
  "unlisted/planted.h|numbers/numbers.h")                          # a folder the table does not hold

function(write_source path include)
  if(include STREQUAL "")
    file(WRITE ${WORK}/${path} "#pragma once\n")
  elseif(include MATCHES "^<")
    file(WRITE ${WORK}/${path} "#pragma once\n\n#include <vector>\n#include ${include}\n")
  else()
    file(WRITE ${WORK}/${path} "#pragma once\n\n#include <QString>\n#include \"${include}\"\n")
  endif()
  string(REGEX MATCH "^[^/]+" top "${path}")
  file(TOUCH ${WORK}/${top}/CMakeLists.txt)
endfunction()

function(run_check out_rc out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${check}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE error)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${output}${error}" PARENT_SCOPE)
endfunction()

foreach(entry IN LISTS tree)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 path)
  list(GET entry 1 include)
  write_source("${path}" "${include}")
endforeach()
file(WRITE ${WORK}/tests/figure/fixture.h "#pragma once\n")

run_check(rc text)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The tree that keeps to the layers fails the check:\n${text}")
endif()

set(missed)
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 path)
  list(GET entry 1 include)
  write_source("${path}" "${include}")
  run_check(rc text)
  file(REMOVE ${WORK}/${path})
  # The fault names the file and what it includes; a file of a folder that
  # has no row is named with its folder.
  string(REGEX REPLACE "^<(.*)>$" "\\1" name "${include}")
  if(path MATCHES "^unlisted/")
    set(fault "${path}: its folder")
  else()
    set(fault "${path} includes \"${name}\"")
  endif()
  string(FIND "${text}" "${fault}" named)
  if(rc EQUAL 0 OR named EQUAL -1)
    list(APPEND missed "${path} including \"${include}\" (exit ${rc}):\n${text}")
  endif()
endforeach()
if(missed)
  list(JOIN missed "\n" text)
  message(FATAL_ERROR "The check let these planted includes through:\n${text}")
endif()
list(LENGTH cases count)
message(STATUS "The check stops each of the ${count} planted includes")
