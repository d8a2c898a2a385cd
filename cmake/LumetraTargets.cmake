# One static library per top folder, named lumetra_<folder>. Sources are
# collected from the folder so that adding a file needs no CMake edit; the
# CONFIGURE_DEPENDS flag makes the build notice new files.
function(lumetra_add_library name)
    cmake_parse_arguments(ARG "ENGINE_CODE" "PRECOMPILE" "DEPENDS;SOURCE_GLOBS" ${ARGN})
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
    if(ARG_PRECOMPILE)
        lumetra_precompile_headers(${name} ${ARG_PRECOMPILE})
    endif()
endfunction()

# Precompiled headers: the Qt, test-framework and standard headers that
# nearly every unit of a target includes, parsed once per target instead of
# once per unit (they were most of the front end's time in the widget code
# and the tests). Only headers from outside the project, so an edit of our
# own headers never rebuilds them. KIND:
#   core     QtCore and the standard library
#   widgets  core and the widget headers the docks and windows use
#   tests-core, tests-widgets, tests-qtest
#            the same with GoogleTest, and QtTest for the widget tests
# (the sets are shared, see lumetra_precompile_headers).
set(LUMETRA_PCH_CORE
    <algorithm> <cmath> <cstdio> <cstdlib> <cstring> <functional> <iostream> <memory> <string> <vector>
    <QByteArray> <QCoreApplication> <QDir> <QElapsedTimer> <QFile> <QFileInfo> <QSettings> <QString>
    <QStringList> <QTimer>)
set(LUMETRA_PCH_WIDGETS
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QGroupBox> <QHBoxLayout> <QIcon> <QImage> <QLabel>
    <QLineEdit> <QMainWindow> <QMouseEvent> <QPainter> <QPixmap> <QPushButton> <QScrollBar> <QShortcut>
    <QVBoxLayout> <QWidget>)
set(LUMETRA_PCH_TESTS <gtest/gtest.h> <QProcess> <QTemporaryDir>)
set(LUMETRA_PCH_QTEST <QSignalSpy> <QTest>)

# The libraries each kind's headers come from, for the targets that make the
# shared sets, and those targets' one (empty) unit.
set(LUMETRA_PCH_MAKER_SOURCE ${CMAKE_CURRENT_LIST_DIR}/precompiled_headers.cpp)
set(LUMETRA_PCH_LINK_core Qt6::Core)
set(LUMETRA_PCH_LINK_widgets Qt6::Widgets)
set(LUMETRA_PCH_LINK_tests-core Qt6::Core GTest::gtest)
set(LUMETRA_PCH_LINK_tests-widgets Qt6::Widgets GTest::gtest)
set(LUMETRA_PCH_LINK_tests-qtest Qt6::Widgets Qt6::Test GTest::gtest)

# Targets of one kind share one set of precompiled headers, made once by a
# small target of its own (lumetra_pch_<kind>) with no more macros than any
# of them defines: GCC uses a set only in units whose macros agree with it on
# what its headers test, and QtTest for one looks for QT_NETWORK_LIB. A kind
# written KIND:NAME has the headers of KIND and a set of the target's own.
# OPTIONS are compile options the units and their set must share (-O levels
# define __OPTIMIZE__). GCC says where a set does not fit (-Winvalid-pch) and
# compiles the unit without it.
function(lumetra_precompile_headers target key)
    cmake_parse_arguments(ARG "" "" "OPTIONS" ${ARGN})
    string(REGEX REPLACE ":.*" "" kind "${key}")
    if(kind STREQUAL "core")
        set(headers ${LUMETRA_PCH_CORE})
    elseif(kind STREQUAL "widgets")
        set(headers ${LUMETRA_PCH_CORE} ${LUMETRA_PCH_WIDGETS})
    elseif(kind STREQUAL "tests-core")
        set(headers ${LUMETRA_PCH_CORE} ${LUMETRA_PCH_TESTS})
    elseif(kind STREQUAL "tests-widgets")
        set(headers ${LUMETRA_PCH_CORE} ${LUMETRA_PCH_WIDGETS} ${LUMETRA_PCH_TESTS})
    elseif(kind STREQUAL "tests-qtest")
        set(headers ${LUMETRA_PCH_CORE} ${LUMETRA_PCH_WIDGETS} ${LUMETRA_PCH_TESTS} ${LUMETRA_PCH_QTEST})
    else()
        message(FATAL_ERROR "lumetra_precompile_headers: unknown kind '${kind}'")
    endif()
    # C units get none: the headers are C++.
    set(cxx_headers "")
    foreach(header IN LISTS headers)
        list(APPEND cxx_headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
    endforeach()
    target_compile_options(${target} PRIVATE ${ARG_OPTIONS} $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
    if(NOT key STREQUAL kind)
        target_precompile_headers(${target} PRIVATE ${cxx_headers})
        return()
    endif()
    set(maker lumetra_pch_${kind})
    if(NOT TARGET ${maker})
        add_library(${maker} OBJECT ${LUMETRA_PCH_MAKER_SOURCE})
        set_target_properties(${maker} PROPERTIES AUTOMOC OFF)
        target_link_libraries(${maker} PRIVATE ${LUMETRA_PCH_LINK_${kind}})
        target_compile_options(${maker} PRIVATE ${ARG_OPTIONS})
        target_precompile_headers(${maker} PRIVATE ${cxx_headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${maker})
endfunction()

# Pictures drawn at build time by a small Qt program (the same bytes on every
# build) and compiled into `target` under the resource PREFIX:
#   lumetra_add_drawn_pictures(target RESOURCE name PREFIX /images
#       GENERATOR exe-name SOURCE generator.cpp PICTURES a.png b.png ...)
# The generator is called with the output folder and writes every picture.
function(lumetra_add_drawn_pictures target)
    cmake_parse_arguments(ARG "" "RESOURCE;PREFIX;GENERATOR;SOURCE" "PICTURES" ${ARGN})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${ARG_RESOURCE})
    add_executable(${ARG_GENERATOR} ${ARG_SOURCE})
    target_link_libraries(${ARG_GENERATOR} PRIVATE Qt6::Gui)
    set(outputs "")
    foreach(picture IN LISTS ARG_PICTURES)
        list(APPEND outputs ${dir}/${picture})
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND $<TARGET_FILE:${ARG_GENERATOR}> ${dir}
        DEPENDS ${ARG_GENERATOR}
        VERBATIM)
    qt_add_resources(${target} ${ARG_RESOURCE} PREFIX ${ARG_PREFIX} BASE ${dir} FILES ${outputs})
endfunction()
