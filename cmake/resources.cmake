# Resources come in sets: the factory banks, and one for each skin. The "resources" build writes each as
# <set>/<TYPE>/<name> below VELTRANE_RESOURCE_DIR. The Windows build embeds those files; the native tests
# read them where they are.

set(VELTRANE_RESOURCE_DIR ${PROJECT_SOURCE_DIR}/build/resources/data)

# veltrane_resource_set(<set> <tool> [<argument>...]) runs the tool with the set's folder as its last argument.
function(veltrane_resource_set set tool)
    set(folder ${VELTRANE_RESOURCE_DIR}/${set})
    add_custom_command(
        OUTPUT ${folder}.rc
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${tool} ${ARGN} ${folder}
        COMMAND ${CMAKE_COMMAND} -D FOLDER=${folder} -P ${PROJECT_SOURCE_DIR}/cmake/write_rc.cmake
        DEPENDS ${tool}
        COMMENT "Making the resources of \"${set}\""
        VERBATIM)
    add_custom_target(${set}_resources ALL DEPENDS ${folder}.rc)
endfunction()

# veltrane_embed_resources(<target> <set>...)
function(veltrane_embed_resources target)
    foreach(set IN LISTS ARGN)
        target_sources(${target} PRIVATE ${VELTRANE_RESOURCE_DIR}/${set}.rc)
        # Another build writes it, perhaps only after this one is configured.
        set_source_files_properties(${VELTRANE_RESOURCE_DIR}/${set}.rc PROPERTIES GENERATED ON)
    endforeach()
endfunction()

if(WIN32)
    enable_language(RC)
endif()
