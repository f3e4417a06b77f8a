# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the posix thread
# model, for std::thread). The libraries built by scripts/windows live under
# ZORVEX_WIN64_LIBRARIES; CMake looks for Windows files only there and in the
# toolchain's own root, never in the host's /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZORVEX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZORVEX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZORVEX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZORVEX_MINGW}-windres)

if(NOT ZORVEX_WIN64_LIBRARIES AND DEFINED ENV{ZORVEX_WIN64_LIBRARIES})
    set(ZORVEX_WIN64_LIBRARIES $ENV{ZORVEX_WIN64_LIBRARIES})
endif()
# Passed on to the try_compile projects CMake configures with this file.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZORVEX_WIN64_LIBRARIES)
set(CMAKE_FIND_ROOT_PATH /usr/${ZORVEX_MINGW} ${ZORVEX_WIN64_LIBRARIES})
if(ZORVEX_WIN64_LIBRARIES)
    file(GLOB ZORVEX_WIN64_PREFIXES LIST_DIRECTORIES true ${ZORVEX_WIN64_LIBRARIES}/*)
    list(APPEND CMAKE_PREFIX_PATH ${ZORVEX_WIN64_PREFIXES})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests of the cross build run under Wine, in a prefix of the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine bash ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
