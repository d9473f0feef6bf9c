# Qt's headers take most of the time of compiling one of our files. halvex_precompile_qt() compiles
# them once per build into precompiled headers and lets every library, program and test of the
# tree use them, including targets added later: it is called once all of them are defined.
#
# GCC uses a precompiled header only for a file compiled with the same Qt module macros where the
# headers look at them (QT_GUI_LIB, QT_WIDGETS_LIB, QT_NETWORK_LIB in QtTest, ...); any other file
# compiles the headers as usual, and -Winvalid-pch says so in the build's output. So there are four,
# one for each kind of target: widget-free code, widgets, and the tests of either.

option(HALVEX_PRECOMPILED_HEADERS "Compile Qt's headers once into precompiled headers (GCC)" ON)

# The Qt modules a target's compile flags come from: the targets it links, and their usage
# requirements in turn (not what a static library only needs at link time).
function(halvex_compiled_qt_modules target result)
    set(seen)
    get_target_property(pending ${target} LINK_LIBRARIES)
    if(NOT pending)
        set(pending)
    endif()
    while(pending)
        list(POP_FRONT pending item)
        if(item MATCHES "\\$<" OR item IN_LIST seen OR NOT TARGET ${item})
            continue()
        endif()
        list(APPEND seen ${item})
        get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND pending ${interface})
        endif()
    endwhile()
    set(modules)
    foreach(item ${seen})
        if(item MATCHES "^Qt5::(.+)$")
            list(APPEND modules ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(${result} ${modules} PARENT_SCOPE)
endfunction()

# A library that exists only to compile one precompiled header, with the flags that the Qt
# modules give the targets that reuse it.
function(halvex_add_precompiled_qt name)
    cmake_parse_arguments(PCH "" "" "MODULES;HEADERS" ${ARGN})
    set(source ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "// Only the precompiled header of this target is used.\n")
    endif()
    add_library(${name} STATIC ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    list(TRANSFORM PCH_MODULES PREPEND Qt5:: OUTPUT_VARIABLE libraries)
    target_link_libraries(${name} PRIVATE ${libraries})
    target_precompile_headers(${name} PRIVATE ${PCH_HEADERS})
endfunction()

function(halvex_targets_below directory result)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        halvex_targets_below(${subdirectory} below)
        list(APPEND targets ${below})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# AUTOMOC compiles the moc output of a target's headers in one more file of its own,
# <target>_autogen/mocs_compilation.cpp. A target without headers among its sources (a test, a
# program of one file) has nothing there: loading the precompiled header for it would cost more than
# a second per target (the test headers are the largest), so that file is compiled without it.
function(halvex_skip_empty_moc_compilation target)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(sources ${target} SOURCES)
    if(NOT automoc)
        return()
    endif()
    foreach(source ${sources})
        if(source MATCHES "\\.(h|hh|hpp|hxx)$")
            return()
        endif()
    endforeach()
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(halvex_precompile_qt)
    if(NOT HALVEX_PRECOMPILED_HEADERS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    halvex_targets_below(${CMAKE_SOURCE_DIR} targets)

    # Only the headers nearly every file includes: a whole module's header would cost a small file
    # more to load than it saves. A test includes all of QtCore through <QtTest> anyway.
    set(core_headers <QByteArray> <QCoreApplication> <QDateTime> <QObject> <QString> <QStringList> <QVector>)
    set(widget_headers <QApplication> <QDialog> <QWidget>)
    halvex_add_precompiled_qt(halvex_pch_core MODULES Core HEADERS ${core_headers})
    set(kinds core)
    if(TARGET Qt5::Widgets)
        halvex_add_precompiled_qt(halvex_pch_widgets MODULES Core Gui Widgets HEADERS ${core_headers} ${widget_headers})
        list(APPEND kinds widgets)
    endif()
    halvex_add_precompiled_qt(halvex_pch_test_core MODULES Core Test HEADERS <QtTest>)
    list(APPEND kinds test_core)
    if(TARGET Qt5::Widgets AND TARGET Qt5::Network)
        halvex_add_precompiled_qt(halvex_pch_test_widgets MODULES Core Gui Widgets Network Test
                                  HEADERS <QtTest> ${widget_headers})
        list(APPEND kinds test_widgets)
    endif()

    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        # A library with hidden symbols is compiled with other flags; one with a header of its own
        # keeps it.
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
           OR visibility OR own)
            continue()
        endif()
        halvex_compiled_qt_modules(${target} modules)
        if(NOT Core IN_LIST modules)
            continue()
        endif()
        if(Test IN_LIST modules)
            set(kind test_)
        else()
            set(kind "")
        endif()
        if(Widgets IN_LIST modules AND (Network IN_LIST modules OR NOT kind))
            string(APPEND kind widgets)
        elseif(NOT Gui IN_LIST modules)
            string(APPEND kind core)
        else()
            continue()
        endif()
        if(kind IN_LIST kinds)
            set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM halvex_pch_${kind})
            halvex_skip_empty_moc_compilation(${target})
        endif()
    endforeach()
endfunction()
