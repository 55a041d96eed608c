# The browser build (Debian's emscripten toolchain): the core alone, its build-time
# programs compiled for the host, and the page. No Qt; the tests and benchmarks run on the desktop build.
set(NAZORIO_HOST_TOOLS ON)  # programs the build runs are compiled with the host's compiler
set(NAZORIO_WITH_QT OFF)
set(NAZORIO_FACES web)

set(NAZORIO_TESTS OFF)
set(NAZORIO_BENCHMARKS OFF)
if(NAZORIO_FUZZ)
  message(FATAL_ERROR "NAZORIO_FUZZ is for the desktop build (clang), not the browser's")
endif()
