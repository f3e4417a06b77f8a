# Tests of the real Windows game under Wine on a virtual X display, beside the
# Linux game of ZORVEX_HOST_BUILD (a Linux build tree with zorvex and
# zorvex-replay) where a test compares the two.
set(ZORVEX_HOST_BUILD "" CACHE PATH "A Linux build tree whose zorvex and zorvex-replay the Windows tests compare with")

# zorvex.exe under Wine, started as the Linux tests start the Linux game.
set(ZORVEX_WINE_GAME ${CMAKE_BINARY_DIR}/zorvex-wine)
file(CONFIGURE OUTPUT ${ZORVEX_WINE_GAME} CONTENT "#!/bin/sh
# zorvex.exe of this build under Wine, in the build's Wine prefix unless WINEPREFIX names another.
export WINEPREFIX=\"\${WINEPREFIX:-${CMAKE_BINARY_DIR}/wine}\"
exec bash ${CMAKE_SOURCE_DIR}/cmake/wine-run.sh ${CMAKE_BINARY_DIR}/zorvex.exe \"$@\"
" @ONLY)
file(CHMOD ${ZORVEX_WINE_GAME} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(zorvex_windows_test name script)
    add_test(NAME Windows.E2E.${name}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${ZORVEX_WINE_GAME} ${ZORVEX_DATA_DIR} ${ARGN})
    set_tests_properties(Windows.E2E.${name} PROPERTIES LABELS windows TIMEOUT 600)
endfunction()
zorvex_windows_test(HighScoreSurvivesARestart windows/high_score_test.sh
    ${CMAKE_SOURCE_DIR}/cmake/wine-run.sh $<TARGET_FILE:zorvex_score_saver>)
zorvex_windows_test(HostileFiles windows/hostile_files_test.sh)
if(ZORVEX_HOST_BUILD)
    zorvex_windows_test(MenuAsOnLinux windows/menu_page_test.sh ${ZORVEX_HOST_BUILD}/zorvex)
    zorvex_windows_test(RecordedOnWindows windows/windows_recording_test.sh ${ZORVEX_HOST_BUILD}/zorvex-replay)
    zorvex_windows_test(RecordedOnLinux windows/cross_replay_test.sh ${ZORVEX_HOST_BUILD}/zorvex)
endif()

# The zip and the installer scripts/windows makes from this build.
set(ZORVEX_PACKAGE_REPLAY "")
if(ZORVEX_HOST_BUILD)
    set(ZORVEX_PACKAGE_REPLAY ${ZORVEX_HOST_BUILD}/zorvex-replay ${CMAKE_CURRENT_SOURCE_DIR}/replays/campaign_level.txt)
endif()
add_test(NAME Windows.E2E.Packages
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/packages_test.sh ${CMAKE_SOURCE_DIR}/cmake/wine-run.sh
        ${CMAKE_BINARY_DIR}/package/zorvex-${PROJECT_VERSION}-win64.zip
        ${CMAKE_BINARY_DIR}/package/zorvex-${PROJECT_VERSION}-setup.exe $<TARGET_FILE:zorvex_score_saver>
        ${ZORVEX_PACKAGE_REPLAY})
set_tests_properties(Windows.E2E.Packages PROPERTIES LABELS windows TIMEOUT 900)

# midimap.dll, the MIDI mapper that writes down the music stream's calls, in a
# folder of its own: the music test puts it beside a copy of the game.
add_library(zorvex_midi_capture SHARED ${CMAKE_CURRENT_SOURCE_DIR}/windows/midi_capture_driver.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/windows/midimap.def)
set_target_properties(zorvex_midi_capture PROPERTIES OUTPUT_NAME midimap PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/midi-capture RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/midi-capture)
target_link_libraries(zorvex_midi_capture PRIVATE winmm)
add_test(NAME Windows.E2E.MusicCaptured
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/music_capture_test.sh ${CMAKE_SOURCE_DIR}/cmake/wine-run.sh
        ${CMAKE_BINARY_DIR} ${ZORVEX_DATA_DIR} $<TARGET_FILE:zorvex_midi_capture>)
# Its timing holds only on a machine that is not busy with the other tests.
set_tests_properties(Windows.E2E.MusicCaptured PROPERTIES LABELS windows TIMEOUT 900 RUN_SERIAL ON COST 1000)

# The packages unpacked and installed into a folder whose name holds spaces,
# accented Latin and CJK letters; the campaign, the longest, starts first.
foreach(part dialogs campaign installed)
    add_test(NAME Windows.E2E.ForeignFolder.${part}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/foreign_folder_test.sh ${CMAKE_SOURCE_DIR}/cmake/wine-run.sh
            ${CMAKE_BINARY_DIR}/package/zorvex-${PROJECT_VERSION}-win64.zip
            ${CMAKE_BINARY_DIR}/package/zorvex-${PROJECT_VERSION}-setup.exe ${part})
    set_tests_properties(Windows.E2E.ForeignFolder.${part} PROPERTIES LABELS windows TIMEOUT 1800)
endforeach()
set_tests_properties(Windows.E2E.ForeignFolder.campaign PROPERTIES COST 500)
