# Builds for the browser with Debian's emscripten. The libraries built by
# scripts/web live under ZORVEX_WEB_LIBRARIES, one prefix per library; CMake
# looks for their files there and in emscripten's own system root only.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT ZORVEX_WEB_LIBRARIES AND DEFINED ENV{ZORVEX_WEB_LIBRARIES})
    set(ZORVEX_WEB_LIBRARIES $ENV{ZORVEX_WEB_LIBRARIES})
endif()
# Passed on to the try_compile projects CMake configures with this file.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZORVEX_WEB_LIBRARIES)
if(ZORVEX_WEB_LIBRARIES)
    # The prefixes scripts/web names, else every one in the cache.
    if(DEFINED ENV{ZORVEX_WEB_PREFIXES})
        set(ZORVEX_WEB_PREFIXES $ENV{ZORVEX_WEB_PREFIXES})
    else()
        file(GLOB ZORVEX_WEB_PREFIXES LIST_DIRECTORIES true ${ZORVEX_WEB_LIBRARIES}/*)
    endif()
    # Before emscripten's own root, whose SDL2 package is its port that downloads.
    list(PREPEND CMAKE_FIND_ROOT_PATH ${ZORVEX_WEB_PREFIXES})
    # pkg-config (FluidSynth's glib, the game's FluidSynth) reads these prefixes' .pc files only.
    set(ENV{PKG_CONFIG_LIBDIR} "")
    foreach(prefix ${ZORVEX_WEB_PREFIXES})
        set(ENV{PKG_CONFIG_LIBDIR} "$ENV{PKG_CONFIG_LIBDIR}:${prefix}/lib/pkgconfig")
    endforeach()
endif()

# emcc's JavaScript passes need Debian's node modules (acorn), which a node
# that is not Debian's does not look for: every link is told where they are.
if(EXISTS /usr/share/nodejs/acorn)
    set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
    set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
endif()
