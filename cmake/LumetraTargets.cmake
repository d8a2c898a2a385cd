# One static library per top folder, named lumetra_<folder>. Sources are
# collected from the folder so that adding a file needs no CMake edit; the
# CONFIGURE_DEPENDS flag makes the build notice new files.
function(lumetra_add_library name)
    cmake_parse_arguments(ARG "ENGINE_CODE" "" "DEPENDS;SOURCE_GLOBS" ${ARGN})
    if(NOT ARG_SOURCE_GLOBS)
        set(ARG_SOURCE_GLOBS *.cpp *.c *.h)
    endif()
    set(patterns "")
    foreach(g IN LISTS ARG_SOURCE_GLOBS)
        list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${g})
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    if(ARG_ENGINE_CODE)
        # Kernels define exact float and fixed-point results; fused
        # multiply-adds would change them.
        target_compile_options(${name} PRIVATE -ffp-contract=off)
    endif()
endfunction()
