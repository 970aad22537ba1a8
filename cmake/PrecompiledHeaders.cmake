# The headers that most of our files include, compiled once per build instead of once per file.
# A set is a target that precompiles its headers; a target of ours takes one set whole with
# encoderboard_precompiled(SET TARGET...). The compiler takes a set only where the target's flags
# fit it: every target of a set links the set's libraries, and the build's own flags (type,
# sanitizers) are the same for all. With -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON every file reads
# its headers itself, which proves that each includes what it uses (the package is built so).

# encoderboard_precompiled_set(NAME LINK LIBRARY... HEADERS HEADER...)
function(encoderboard_precompiled_set name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;HEADERS")
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PrecompiledSet.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

function(encoderboard_precompiled set)
    foreach(target ${ARGN})
        target_precompile_headers(${target} REUSE_FROM ${set})
    endforeach()
endfunction()

# Files that read their headers themselves. With the standard headers precompiled, GCC 12 at -O2
# warns of a string's copy inlined from them as out of bounds (-Warray-bounds), a false alarm
# that it keeps quiet about in headers read from the system's folders.
function(encoderboard_not_precompiled)
    set_source_files_properties(${ARGN} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# What the window's files and their tests use most: the standard library's common parts and
# wx's GUI.
set(ENCODERBOARD_PCH_STANDARD
    <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <memory> <optional>
    <span> <string> <string_view> <utility> <vector>)
set(ENCODERBOARD_PCH_WX_GUI
    <wx/wx.h> <wx/display.h> <wx/filename.h> <wx/listctrl.h> <wx/notebook.h> <wx/statline.h>
    <wx/uiaction.h>)
