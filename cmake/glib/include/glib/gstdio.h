/* glib's stat, as FluidSynth calls it: the system's own. */
#ifndef ZORVEX_GLIB_STAND_IN_GSTDIO_H
#define ZORVEX_GLIB_STAND_IN_GSTDIO_H
#include <sys/stat.h>

typedef struct stat GStatBuf;
#define g_stat stat

#endif
