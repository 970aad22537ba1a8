# Cross-building for Windows x64 with Debian's MinGW-w64 (the posix thread model, which
# std::thread needs). Libraries built for Windows are looked up only in the MinGW root and in
# the folders named by ENCODERBOARD_WINDOWS_PREFIXES; programs of the build machine are used as
# they are.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Toolchain files are read again for every try_compile: the prefixes travel with them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ENCODERBOARD_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${ENCODERBOARD_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine (GoogleTest's discovery and ctest alike).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../tests/support/with-wine.sh)
