// SDL's audio calls these two helpers of emscripten from its own JavaScript
// without asking the linker for them; this asks for them in its place.
mergeInto(LibraryManager.library, {
    zorvex_sdl_audio_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
    zorvex_sdl_audio_needs: function() {},
});
