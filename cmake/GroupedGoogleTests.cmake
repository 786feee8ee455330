# Registers a GoogleTest program's cases with ctest a suite at a time: one ctest test per
# suite (a long suite in parts of at most GROUP_MAX cases), each running its cases in one
# process with --gtest_filter. Every sanitizer-built test program takes most of a second to
# start and end, so a process per case cost about a quarter of the whole test run.
#
# Run at build time (cmake -P) after the program is linked:
#   EXE          the test program
#   CTEST_FILE   the ctest script to write
#   WORKING_DIR  where the tests run
#   CASE_LIMIT   seconds one case may run (the program's own watchdog ends a case that runs
#                longer and names it: tests/support/CaseWatchdog.cpp)
#   GROUP_MAX    cases per ctest test at most
#
# ctest's limit of a part only catches what the watchdog cannot (a hang before the program's
# first line): CASE_LIMIT for each of its cases and two minutes for the program's start and
# end. A loaded machine makes a part slower, never a hang: no part comes near its limit.
cmake_minimum_required(VERSION 3.25)

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "Listing the cases of ${EXE} failed (${rc}):\n${listing}\n${listing_errors}")
endif()

# The listing is "Suite." lines, each followed by "  Case" lines; type and value parameters
# follow a '#'. Suites and cases are kept in order of appearance.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^  +(.+)$")
    if(NOT suite)
      message(FATAL_ERROR "A case before any suite in the listing of ${EXE}: ${line}")
    endif()
    string(STRIP "${CMAKE_MATCH_1}" case)
    list(APPEND "cases_${suite}" "${case}")
  elseif(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
  endif()
  # anything else is the program's own banner (GoogleTest's main prints one)
endforeach()

function(bracket out text)
  set(eq "=")
  while(text MATCHES "]${eq}]")
    string(APPEND eq "=")
  endwhile()
  set(${out} "[${eq}[${text}]${eq}]" PARENT_SCOPE)
endfunction()

function(add_part name filter count)
  bracket(qname "${name}")
  bracket(qexe "${EXE}")
  bracket(qfilter "--gtest_filter=${filter}")
  bracket(qdir "${WORKING_DIR}")
  math(EXPR limit "${CASE_LIMIT} * ${count} + 120")
  set(props "WORKING_DIRECTORY ${qdir} TIMEOUT ${limit} ENVIRONMENT QT_QPA_PLATFORM=offscreen")
  # Only a part of one case can be told skipped as a whole.
  if(count EQUAL 1)
    string(APPEND props " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
  endif()
  string(APPEND script "add_test(${qname} ${qexe} ${qfilter})\nset_tests_properties(${qname} PROPERTIES ${props})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

set(script "")
foreach(suite IN LISTS suites)
  set(cases ${cases_${suite}})
  list(LENGTH cases count)
  if(count LESS_EQUAL GROUP_MAX)
    add_part("${suite}" "${suite}.*" ${count})
    continue()
  endif()
  math(EXPR parts "(${count} + ${GROUP_MAX} - 1) / ${GROUP_MAX}")
  math(EXPR per_part "(${count} + ${parts} - 1) / ${parts}")
  set(part 1)
  set(filter "")
  set(in_part 0)
  foreach(case IN LISTS cases)
    if(filter STREQUAL "")
      set(filter "${suite}.${case}")
    else()
      string(APPEND filter ":${suite}.${case}")
    endif()
    math(EXPR in_part "${in_part} + 1")
    if(in_part EQUAL per_part)
      add_part("${suite}.part${part}" "${filter}" ${in_part})
      math(EXPR part "${part} + 1")
      set(filter "")
      set(in_part 0)
    endif()
  endforeach()
  if(NOT filter STREQUAL "")
    add_part("${suite}.part${part}" "${filter}" ${in_part})
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
