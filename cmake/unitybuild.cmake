# Most of the time of compiling one of our files goes to the headers it includes (ours and what
# Qt's precompiled headers leave) and to the templates they instantiate again in every file. A
# unity build compiles the files of a library in batches, each batch one translation unit, and
# pays for those once per batch. The tests stay one program per file.
#
# The files of one batch then share one scope. A name of an anonymous namespace or a static
# function appears in one file of a target only: the same constant twice does not compile, and a
# function of the same name but other parameters would be chosen silently by another file's call.
# A .cpp file defines no macro. Its file-scope using-directive reaches the files after it in the
# batch: those that remain (QtCharts, SimProtocol) bring no name that another file of their
# target uses for something else.

option(HALVEX_UNITY_BUILD "Compile the files of each library in batches (CMake's unity build)" ON)
# Files per batch. Building the libraries and halvex-audit-cli from a clean folder took 251 s of
# processor time file by file, 155 s in batches of 4, 103 s of 8, 87 s of 16 and 69 s with one
# batch per library; 16 still gives the larger libraries two batches or more for the two
# compilers, and keeps the batch an edited file is recompiled with small. Any size compiles.
set(HALVEX_UNITY_BATCH_SIZE 16 CACHE STRING "Source files per translation unit of the unity build")

# fuzz_auditfile compiles the command-line tool's sources again, with its own entry point.
set(HALVEX_UNITY_TARGETS halvex_audit halvex_link halvex_archive halvex_sim halvex_acquire halvex_updatecore
    halvex_appcore halvex_export halvex_gui halvex-audit-cli fuzz_auditfile)

function(halvex_unity_build)
    if(NOT HALVEX_UNITY_BUILD)
        return()
    endif()
    foreach(target ${HALVEX_UNITY_TARGETS})
        if(TARGET ${target})
            set_target_properties(${target} PROPERTIES
                UNITY_BUILD ON
                UNITY_BUILD_MODE BATCH
                UNITY_BUILD_BATCH_SIZE ${HALVEX_UNITY_BATCH_SIZE})
        endif()
    endforeach()
endfunction()
