# The floors of the house, bottom first: each floor is the library of its
# folder, and zorvex_floor(LIBRARY FOLDER LINKS...) names what it links: the
# floors it may use and other libraries. A floor may also use what the floors
# it names link PUBLIC (the default), but not what they link PRIVATE. A floor
# names only floors declared above it here, so the house has no circle.
# CMakeLists.txt builds the floors from this and refuses a call that runs up a
# floor or sideways; scripts/check-floors reads it to check the includes. The
# first paragraph of the comment above each floor says what it holds, for the
# table of floors in CONTRIBUTING.md (scripts/house-tables).

# dialog templates, help text, the pictures built into the game
zorvex_floor(zorvex_resources resources zorvex_builtin_pictures)
# the mix of the sound: voices, panning, resampling, the peak limiter, the music stream
zorvex_floor(zorvex_mixing mixing)
# the 640 x 480 page: what changed since it was shown, its conversion to
# pixels, its place on a screen and the filter that fills one, PNG files
zorvex_floor(zorvex_pages pages)
# where the parts of a dialog's controls lie: the dropped list of a drop-down list, a scroll bar
zorvex_floor(zorvex_dialog_layout dialog_layout)
# the only code that talks to SDL, FluidSynth, Dear ImGui and the system, each
# system's own files in a folder of their own (linux/, unix/, web/, fluidsynth/, win32/)
#
# Its libraries (SDL, FluidSynth, Dear ImGui; on Windows WinMM) and its
# systems' folders are chosen in CMakeLists.txt.
zorvex_floor(zorvex_platform platform zorvex_mixing zorvex_pages zorvex_dialog_layout ${ZORVEX_PLATFORM_LIBRARIES}
    PRIVATE zorvex_resources)
# the process-wide records (game state, flags, training options, phases), the
# names of the sound effects, the random generator, the one fatal exit
zorvex_floor(zorvex_core core zorvex_platform)
# sound effects, music and when it plays
zorvex_floor(zorvex_audio audio zorvex_core)
# display device over 8-bit pages, bitmap reader
zorvex_floor(zorvex_gfx gfx zorvex_core zorvex_resources)
# what is drawn of the game: picture assets, the game screen's surfaces,
# status line, message boards, menu screen
zorvex_floor(zorvex_screens screens zorvex_gfx zorvex_audio)
# high-score table, its file and its entry, dialogs and their keys
zorvex_floor(zorvex_ui ui zorvex_screens)
# the grid, the movers and their motion, the cell tick, capture, bugs, hits,
# score and life: the rules change the play's records and report what happened
zorvex_floor(zorvex_playfield playfield zorvex_core)
# the frame driver, which plays and draws what the rules report (the board's
# cells among it), the levels and their end, what the keys of a game ask of the play
zorvex_floor(zorvex_game game zorvex_ui zorvex_playfield)
# a window, a sound output and dialog answers without a display or device,
# for replay, playback and tests
zorvex_floor(zorvex_doubles doubles zorvex_platform)
# entry points, the devices of a run, start-up, main loop, shutdown, the window
# procedure and key tables (and the keys held), settings, replay, recording and
# playback: the whole game but its entry points, so the tests, the replay tool
# and the benchmarks link exactly the code the player runs
zorvex_floor(zorvex_app app zorvex_game zorvex_doubles)

# zorvex-assets, the generator of every picture, sound and the song
#
# No floor, but it includes only from these.
zorvex_folder(tools zorvex_gfx zorvex_audio)
