// Preloaded into the game by scripts/measure: writes, once, the nanoseconds from
// ZV_EXEC_NS (the moment the game was exec'd) to its first present of a frame.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int stamped;

// The flag is set before the environment is read, so a failed attempt is not repeated at the next
// present.
static void Stamp(void) {
    if (stamped) return;
    stamped = 1;
    const char* start = getenv("ZV_EXEC_NS");
    const char* file = getenv("ZV_STAMP_FILE");
    if (!start || !file) return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    // ZV_EXEC_NS must count nanoseconds on the same real-time clock, since the two are subtracted.
    long long ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec - atoll(start);
    FILE* out = fopen(file, "w");
    if (out) {
        fprintf(out, "%lld\n", ns);
        fclose(out);
    }
}

// Preloading makes the game's call land here; RTLD_NEXT then finds SDL's own function, where a
// plain call would recurse. Stamping after it includes the present's own time.
int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static int (*real)(void*, const void*, int);
    if (!real) real = (int (*)(void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    int result = real(window, rects, count);
    Stamp();
    return result;
}

int SDL_UpdateWindowSurface(void* window) {
    static int (*real)(void*);
    if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    int result = real(window);
    Stamp();
    return result;
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    Stamp();
}
