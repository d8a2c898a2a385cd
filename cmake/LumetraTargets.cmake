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

# Targets of one kind share one set of precompiled headers, made by the first
# target that asks for the kind. A set only fits units whose macros agree on
# what its headers test (QtTest looks for QT_NETWORK_LIB, for example): a
# kind written KIND:NAME has the headers of KIND and a set of its own. GCC
# says where a set does not fit (-Winvalid-pch) and compiles without it.
function(lumetra_precompile_headers target key)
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
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
    get_property(maker GLOBAL PROPERTY LUMETRA_PCH_MAKER_${key})
    if(maker)
        target_precompile_headers(${target} REUSE_FROM ${maker})
        return()
    endif()
    set_property(GLOBAL PROPERTY LUMETRA_PCH_MAKER_${key} ${target})
    # C units get none: the headers are C++.
    set(cxx_headers "")
    foreach(header IN LISTS headers)
        list(APPEND cxx_headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
    endforeach()
    target_precompile_headers(${target} PRIVATE ${cxx_headers})
endfunction()
