# Language, warnings, and what sets the five builds apart.

set(VELTRANE_BUILD "" CACHE STRING "The preset in use: resources, windows, asan, tsan or fuzz")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wnon-virtual-dtor;-Werror>")

# The sound must not depend on whether the compiler fuses a multiplication with an addition.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-ffp-contract=off>)

# Log lines name their source file, and must not carry the builder's folder into the product.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=>)

function(veltrane_sanitize sanitizers)
    add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=${sanitizers}
                        -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${sanitizers} -fuse-ld=lld)
endfunction()

if(VELTRANE_BUILD STREQUAL "windows")
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-O2;-ffunction-sections>")
    add_compile_definitions(NDEBUG NOMINMAX WIN32_LEAN_AND_MEAN)
    add_link_options(-static -Wl,--gc-sections)
elseif(VELTRANE_BUILD STREQUAL "resources")
    add_compile_options(-O2)
elseif(VELTRANE_BUILD STREQUAL "asan")
    veltrane_sanitize(address,undefined)
elseif(VELTRANE_BUILD STREQUAL "tsan")
    veltrane_sanitize(thread)
elseif(VELTRANE_BUILD STREQUAL "fuzz")
    veltrane_sanitize(address,undefined,fuzzer-no-link)
else()
    message(FATAL_ERROR "Configure with a preset: cmake --list-presets")
endif()
