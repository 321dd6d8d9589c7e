# Run by ctest (script mode) before the tests, when a test executable is newer than its list: asks
# the executable for its gtest cases and writes one ctest entry per test suite, so the cases of a
# suite share one process (one QApplication, one start-up) instead of starting one each.
#
#   EXE         the test executable
#   SHORT       the short name entries are prefixed with (the folder below tests/, e.g. mmc_100)
#   OUT         the ctest file to write
#   ISOLATED    file listing suites (one a line, '#' starts a comment) whose cases each need their
#               own process; may be absent
#   MAX_CASES   a suite of more cases is split into entries of at most this many
#
# Every entry runs with QT_QPA_PLATFORM=offscreen and, where the machine has a RAM-backed /dev/shm and
# TMPDIR is not set, with its scratch files (temporary program folders, databases) there: the tests'
# many small transactions then cost no disk syncs.
#
# gtest names the case that failed in its own output ("[  FAILED  ] Suite.Case"), so
# `ctest --output-on-failure` still shows which case of an entry failed.
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot list the cases of ${EXE} (${result}):\n${listing}\n${errors}")
endif()

set(isolated)
if(ISOLATED AND EXISTS "${ISOLATED}")
  file(STRINGS "${ISOLATED}" lines)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line)
      list(APPEND isolated "${line}")
    endif()
  endforeach()
endif()

# suites: in listing order; cases_<i>: the cases of suite i.
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "[" "" listing "${listing}")
string(REPLACE "]" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(count 0)
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*" "" name "${line}")
  if(name MATCHES "^[A-Za-z_][^ ]*\\.$")
    string(REGEX REPLACE "\\.$" "" name "${name}")
    math(EXPR count "${count} + 1")
    list(APPEND suites "${name}")
    set(cases_${count})
  elseif(name MATCHES "^  +[^ ]+$" AND count GREATER 0)
    string(STRIP "${name}" name)
    list(APPEND cases_${count} "${name}")
  endif()
endforeach()

set(environment "QT_QPA_PLATFORM=offscreen")
# The user's standard locations of every test process lie in the build, never in the real home.
get_filename_component(exe_dir "${EXE}" DIRECTORY)
foreach(kind DATA CONFIG CACHE STATE)
  string(TOLOWER "${kind}" sub)
  string(APPEND environment ";XDG_${kind}_HOME=${exe_dir}/xdg-home/${sub}")
endforeach()
if(NOT DEFINED ENV{TMPDIR} AND IS_DIRECTORY /dev/shm)
  execute_process(COMMAND test -w /dev/shm RESULT_VARIABLE not_writable)
  if(not_writable EQUAL 0)
    string(APPEND environment ";TMPDIR=/dev/shm")
  endif()
endif()

set(script "")
set(names)
# entry NAME FILTER: one ctest entry running the cases FILTER selects.
macro(entry name filter)
  string(APPEND script "add_test([==[${SHORT}/${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==]"
    " --gtest_also_run_disabled_tests)\n")
  # No SKIP_REGULAR_EXPRESSION: one skipped case would mark the whole entry skipped, its failures too.
  string(APPEND script "set_tests_properties([==[${SHORT}/${name}]==] PROPERTIES ENVIRONMENT [==[${environment}]==])\n")
  list(APPEND names "${SHORT}/${name}")
endmacro()

set(i 0)
foreach(suite IN LISTS suites)
  math(EXPR i "${i} + 1")
  set(cases ${cases_${i}})
  list(LENGTH cases n)
  if(n EQUAL 0)
    continue()
  endif()
  if(suite IN_LIST isolated)
    foreach(c IN LISTS cases)
      entry("${suite}.${c}" "${suite}.${c}")
    endforeach()
  elseif(n LESS_EQUAL MAX_CASES)
    entry("${suite}" "${suite}.*")
  else()
    set(part 0)
    set(filter "")
    set(in 0)
    foreach(c IN LISTS cases)
      if(filter)
        string(APPEND filter ":")
      endif()
      string(APPEND filter "${suite}.${c}")
      math(EXPR in "${in} + 1")
      if(in EQUAL MAX_CASES)
        math(EXPR part "${part} + 1")
        entry("${suite}/${part}" "${filter}")
        set(filter "")
        set(in 0)
      endif()
    endforeach()
    if(filter)
      math(EXPR part "${part} + 1")
      entry("${suite}/${part}" "${filter}")
    endif()
  endif()
endforeach()

foreach(s IN LISTS isolated)
  if(NOT s IN_LIST suites)
    string(APPEND script "message(WARNING [==[${ISOLATED} names ${s}, which ${EXE} does not have]==])\n")
  endif()
endforeach()
if(NOT names)
  entry("no-cases" "*")
endif()
file(WRITE "${OUT}" "${script}")
