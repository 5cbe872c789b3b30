enable_testing()
include(GoogleTest)

# Built from source, because neither MinGW nor the thread sanitizer can use a prebuilt copy.
set(VELTRANE_GTEST_DIR /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
add_library(gtest STATIC EXCLUDE_FROM_ALL
    ${VELTRANE_GTEST_DIR}/src/gtest-all.cc ${VELTRANE_GTEST_DIR}/src/gtest_main.cc)
target_include_directories(gtest SYSTEM PUBLIC ${VELTRANE_GTEST_DIR}/include PRIVATE ${VELTRANE_GTEST_DIR})
target_compile_options(gtest PRIVATE -w -O0)

# veltrane_tests(<name> USES <library>... [EXCEPT <folder>...])
#
# Builds the tests below the current folder. A file's name and place say in which build it runs:
#   win32/*            under Wine (resource scripts there are embedded)
#   *_fuzz.cpp         under libFuzzer, a program each
#   *_threads_test.cpp under the thread sanitizer, and with the rest
#   *_test.cpp         under the address and undefined-behaviour sanitizers
# Any other source file serves the tests beside it.
function(veltrane_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXCEPT")
    veltrane_glob(sources *.cpp ${arg_EXCEPT})
    set(tests ${sources})
    set(fuzzers ${sources})
    set(fixtures ${sources})
    list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
    list(FILTER fuzzers INCLUDE REGEX "_fuzz\\.cpp$")
    list(FILTER fixtures EXCLUDE REGEX "_(test|fuzz)\\.cpp$")

    if(VELTRANE_BUILD STREQUAL "fuzz")
        foreach(source IN LISTS fuzzers)
            veltrane_fuzzer(${source} ${arg_USES})
        endforeach()
        return()
    elseif(VELTRANE_BUILD STREQUAL "tsan")
        list(FILTER tests INCLUDE REGEX "_threads_test\\.cpp$")
    elseif(WIN32)
        veltrane_glob(scripts *.rc ${arg_EXCEPT})
        list(APPEND fixtures ${scripts})
        list(FILTER tests INCLUDE REGEX "(^|/)win32/")
        list(FILTER fixtures INCLUDE REGEX "(^|/)win32/")
    endif()
    if(NOT tests)
        return()
    endif()

    add_executable(${name}_tests ${tests} ${fixtures})
    target_link_libraries(${name}_tests PRIVATE test_support ${arg_USES} gtest)
    if(WIN32)
        # One process for all of them, as Wine is slow to start; one at a time, as they share a mouse.
        target_compile_options(${name}_tests PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O1>)
        add_test(NAME wine.${name} COMMAND ${name}_tests)
        set_tests_properties(wine.${name} PROPERTIES RUN_SERIAL ON TIMEOUT 600)
    else()
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES TIMEOUT 300)
    endif()
endfunction()

# The seeds of <name>_fuzz.cpp, and the inputs that once showed a fault, are in the folder <name>_fuzz/ beside it.
function(veltrane_fuzzer source)
    cmake_path(GET source STEM name)
    cmake_path(REMOVE_EXTENSION source OUTPUT_VARIABLE seeds)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE test_support ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-fuzzer $<TARGET_FILE:${name}>
                                  ${CMAKE_CURRENT_SOURCE_DIR}/${seeds})
    set_tests_properties(${name} PROPERTIES TIMEOUT 0)
endfunction()
