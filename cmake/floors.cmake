# The floors of the house, bottom first: each floor is the library of its
# folder, and zorvex_floor(LIBRARY FOLDER LINKS...) names what it links: the
# floors it may use and other libraries. A floor may also use what the floors
# it names link PUBLIC (the default), but not what they link PRIVATE. A floor
# names only floors declared above it here, so the house has no circle.
# CMakeLists.txt builds the floors from this and refuses a call that runs up a
# floor or sideways; scripts/check-floors reads it to check the includes.

# Dialog templates, help text and the built-in pictures.
zorvex_floor(zorvex_resources resources zorvex_builtin_pictures)
# The mix of the sound: voices, resampling, the peak limiter and the music stream.
zorvex_floor(zorvex_mixing mixing)
# The page: what changed on it since it was shown, and its conversion to pixels.
zorvex_floor(zorvex_pages pages)
# Where the parts of a dialog's controls lie: the dropped list of a drop-down list.
zorvex_floor(zorvex_dialog_layout dialog_layout)
# The only code that talks to SDL, FluidSynth, Dear ImGui and the system.
# Its libraries (SDL, FluidSynth, Dear ImGui; on Windows WinMM) are chosen in CMakeLists.txt.
zorvex_floor(zorvex_platform platform zorvex_mixing zorvex_pages zorvex_dialog_layout ${ZORVEX_PLATFORM_LIBRARIES}
    PRIVATE zorvex_resources)
# The process-wide records and the random generator.
zorvex_floor(zorvex_core core zorvex_platform)
# Sound effects and music.
zorvex_floor(zorvex_audio audio zorvex_core)
# The display device and the bitmap reader.
zorvex_floor(zorvex_gfx gfx zorvex_core zorvex_resources)
# What is drawn of the game: pictures, the game screen's surfaces, status line, boards, menu.
zorvex_floor(zorvex_screens screens zorvex_gfx zorvex_audio)
# The high-score table and file, and the dialogs.
zorvex_floor(zorvex_ui ui zorvex_screens)
# The grid, the movers, their motion and the rules of play: they change the
# play's records and report what happened.
zorvex_floor(zorvex_playfield playfield zorvex_core)
# The frame driver and the levels: plays what the rules report, draws it.
zorvex_floor(zorvex_game game zorvex_ui zorvex_playfield)
# A window, a sound output and dialog answers without a display or a device,
# for replay, playback and the tests.
zorvex_floor(zorvex_doubles doubles zorvex_platform)
# The whole game except its entry points, so the tests, the replay tool and
# the benchmarks link exactly the code the player runs; it plays recordings
# back on the doubles.
zorvex_floor(zorvex_app app zorvex_game zorvex_doubles)

# zorvex-assets, the data generator, is no floor, but includes only from these.
zorvex_folder(tools zorvex_gfx zorvex_audio)
