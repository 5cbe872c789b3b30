# Collects the files below the current folder that match `pattern`, leaving out those in the folders given
# after it. Files in a win32/ folder are collected in the Windows build only.
function(veltrane_glob result pattern)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${pattern})
    foreach(folder IN LISTS ARGN)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    if(NOT WIN32)
        list(FILTER files EXCLUDE REGEX "(^|/)win32/")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# veltrane_layer(<name> [USES <layer>...] [WINDOWS_LIBRARIES <library>...] [EXCEPT <folder>...])
#
# Makes the current folder a static library. In the native builds the stand-ins in
# tests/support/platform/<name>/ take the place of its win32/ folders.
function(veltrane_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;WINDOWS_LIBRARIES;EXCEPT")
    veltrane_glob(sources *.cpp ${arg_EXCEPT})
    if(NOT WIN32)
        file(GLOB stand_ins CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/platform/${name}/*.cpp)
        list(APPEND sources ${stand_ins})
    endif()
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(WIN32)
        target_link_libraries(${name} PUBLIC ${arg_WINDOWS_LIBRARIES})
    endif()
endfunction()

# For the layers that run once a sample: below -O3, GCC neither unrolls nor vectorizes their loops. It changes
# no result.
function(veltrane_optimize_loops layer)
    if(WIN32)
        target_compile_options(${layer} PRIVATE -O3)
    endif()
endfunction()
