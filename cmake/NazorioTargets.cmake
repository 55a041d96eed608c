# Shared settings for the project's own targets.

function(nazorio_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wconversion -Wshadow)
  # Clang's -Wconversion also warns of sign changes, which GCC's (the desktop's) leaves out.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wno-sign-conversion)
  endif()
  if(NAZORIO_STRICT_WARNINGS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# nazorio_add_test(NAME SOURCES file... LIBS lib... [QT] [MAIN plain|gui|widgets])
# One GoogleTest binary, registered with CTest. QT runs it on the offscreen platform.
# MAIN picks the entry: GoogleTest's own (plain, the default), one that makes a
# QGuiApplication (gui) or a QApplication with the program's fonts (widgets).
function(nazorio_add_test name)
  cmake_parse_arguments(ARG "QT" "MAIN" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_MAIN OR ARG_MAIN STREQUAL "plain")
    set(entry GTest::gtest_main)
  elseif(ARG_MAIN STREQUAL "gui")
    set(entry nazorio_test_gui_main)
  elseif(ARG_MAIN STREQUAL "widgets")
    set(entry nazorio_test_widgets_main)
  else()
    message(FATAL_ERROR "nazorio_add_test(${name}): MAIN must be plain, gui or widgets")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${entry})
  nazorio_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set(env "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)
  # Qt warns about a runtime folder that others may read.
  file(CHMOD ${CMAKE_BINARY_DIR}/xdg-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  if(ARG_QT)
    # A print queue must never be reached by accident from a test.
    list(APPEND env "QT_QPA_PLATFORM=offscreen" "CUPS_SERVER=${CMAKE_BINARY_DIR}/no-cups.sock")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()

# nazorio_add_benchmark(NAME SOURCES file... LIBS lib...)
function(nazorio_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  nazorio_warnings(${name})
endfunction()
