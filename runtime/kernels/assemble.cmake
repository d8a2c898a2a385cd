# Puts the sections of the device program together into one text:
#   cmake -DOUTPUT=<file> -P assemble.cmake <section>...
# The sections are appended in the order given, which is the order of the
# program's kernels.
set(sections "")
set(after_script FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 0 ${last})
    if(after_script)
        list(APPEND sections "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} MATCHES "assemble\\.cmake$")
        set(after_script TRUE)
    endif()
endforeach()
set(text "")
foreach(section IN LISTS sections)
    file(READ "${section}" part)
    string(APPEND text "${part}")
endforeach()
# Written only when it changed, so the resource is not rebuilt for nothing.
set(previous "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
