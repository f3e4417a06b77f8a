# How emscripten links the two programs for the web (included from the top
# CMakeLists.txt): the game for the browser's page, zorvex-replay for node.
set(ZORVEX_WEB_START ${CMAKE_CURRENT_LIST_DIR}/game_start.js)
target_link_options(zorvex PRIVATE
    # The game's own loops (frames, dialogs) sleep in emscripten_sleep, which
    # unwinds to the browser and resumes there: no threads, no busy wait.
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072
    -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=web
    # The play directory on IndexedDB, the data put in place before main.
    -lidbfs.js -sFORCE_FILESYSTEM=1 "SHELL:--pre-js ${ZORVEX_WEB_START}"
    # SDL's audio resumes the browser's sound on the player's first key or click.
    "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/sdl_audio_needs.js" -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=zorvex_sdl_audio_needs)
set_property(TARGET zorvex APPEND PROPERTY LINK_DEPENDS ${ZORVEX_WEB_START} ${CMAKE_CURRENT_LIST_DIR}/sdl_audio_needs.js)
target_link_options(zorvex-replay PRIVATE
    # node reads and writes the real files of the directory it runs in, and
    # the wasm beside the script too: read at once, since node 20's fetch
    # cannot read files.
    -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
