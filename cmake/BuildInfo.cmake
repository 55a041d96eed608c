# What C++ learns of the build from CMake, which is its one source: the version, the
# AppStream id and the window's icon sizes, as constants in a generated header
# (BuildInfo.h) that the targets linking nazorio_build_info include.
list(JOIN NAZORIO_WINDOW_ICON_SIZES ", " NAZORIO_WINDOW_ICON_SIZES_LIST)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildInfo.h.in ${PROJECT_BINARY_DIR}/generated/BuildInfo.h @ONLY)
add_library(nazorio_build_info INTERFACE)
target_include_directories(nazorio_build_info INTERFACE ${PROJECT_BINARY_DIR}/generated)
