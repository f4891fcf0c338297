# Reading the standard library and GoogleTest is much of every file's compile time, so they are precompiled once.
# None of our own headers belongs here: a change to one would empty the compiler cache for all files.
set(standard <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <unordered_map> <utility> <variant> <vector>)
# A target with definitions of its own just reads the headers anew.
set(CMAKE_PCH_WARN_INVALID OFF)

add_library(test_options INTERFACE)
target_link_libraries(test_options INTERFACE GTest::gmock GTest::gtest_main)
# Optimising assertions takes far longer than running them.
target_compile_options(test_options INTERFACE -O0)

file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(standard_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(standard_headers PRIVATE ${standard})

add_library(test_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(test_headers PRIVATE test_options)
target_precompile_headers(test_headers PRIVATE ${standard} <gmock/gmock.h> <gtest/gtest.h>)
