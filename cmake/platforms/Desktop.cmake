# The desktop build: the Qt adapters (painter canvas, sheet files, print job), the window,
# nazorio-cli and the install rules; the tests and benchmarks when they are on.
set(NAZORIO_HOST_TOOLS OFF)  # the build's own programs run where they are built
set(NAZORIO_WITH_QT ON)
set(NAZORIO_FACES ui cli packaging)

find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
if(NAZORIO_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  find_package(GTest REQUIRED)
endif()
if(NAZORIO_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
