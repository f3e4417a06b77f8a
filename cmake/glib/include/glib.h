/* The small part of glib that FluidSynth calls (its threads, locks, atomics,
 * clock and a few file and string helpers), for the browser build, where no
 * glib is built: a stand-in over POSIX threads and the compiler's atomics.
 * FluidSynth takes it for glib 2.32 or newer (the thread API it uses there). */
#ifndef ZORVEX_GLIB_STAND_IN_H
#define ZORVEX_GLIB_STAND_IN_H

#include <pthread.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GLIB_MAJOR_VERSION 2
#define GLIB_MINOR_VERSION 74
#define GLIB_MICRO_VERSION 0
#define GLIB_CHECK_VERSION(major, minor, micro)                                                         \
    (GLIB_MAJOR_VERSION > (major) || (GLIB_MAJOR_VERSION == (major) && GLIB_MINOR_VERSION > (minor)) || \
     (GLIB_MAJOR_VERSION == (major) && GLIB_MINOR_VERSION == (minor) && GLIB_MICRO_VERSION >= (micro)))

typedef char gchar;
typedef unsigned char guchar;
typedef int gint;
typedef unsigned int guint;
typedef int gboolean;
typedef int16_t gint16;
typedef uint16_t guint16;
typedef int32_t gint32;
typedef uint32_t guint32;
typedef int64_t gint64;
typedef uint64_t guint64;
typedef size_t gsize;
typedef double gdouble;
typedef float gfloat;
typedef void* gpointer;
typedef const void* gconstpointer;

#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif

#define G_LITTLE_ENDIAN 1234
#define G_BIG_ENDIAN 4321
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
#define G_BYTE_ORDER G_BIG_ENDIAN
#define GINT16_FROM_LE(value) ((gint16)__builtin_bswap16((guint16)(value)))
#define GINT32_FROM_LE(value) ((gint32)__builtin_bswap32((guint32)(value)))
#else
#define G_BYTE_ORDER G_LITTLE_ENDIAN
#define GINT16_FROM_LE(value) ((gint16)(value))
#define GINT32_FROM_LE(value) ((gint32)(value))
#endif

#define G_LIKELY(condition) __builtin_expect(!!(condition), 1)
#define G_UNLIKELY(condition) __builtin_expect(!!(condition), 0)

#define g_new(type, count) ((type*)calloc((count), sizeof(type)))
#define g_free free
#define g_return_val_if_fail(condition, value) \
    do {                                       \
        if (!(condition)) return (value);      \
    } while (0)

/* Errors, as far as a thread that could not start reports one. */
typedef struct {
    guint32 domain;
    gint code;
    gchar* message;
} GError;
void g_clear_error(GError** error);

/* Atomics: sequentially consistent, as glib's are. */
#define g_atomic_int_get(at) __atomic_load_n((at), __ATOMIC_SEQ_CST)
#define g_atomic_int_set(at, value) __atomic_store_n((at), (value), __ATOMIC_SEQ_CST)
#define g_atomic_int_inc(at) ((void)__atomic_add_fetch((at), 1, __ATOMIC_SEQ_CST))
#define g_atomic_int_add(at, value) __atomic_fetch_add((at), (value), __ATOMIC_SEQ_CST)
#define g_atomic_int_dec_and_test(at) (__atomic_sub_fetch((at), 1, __ATOMIC_SEQ_CST) == 0)
gboolean g_atomic_int_compare_and_exchange(volatile gint* at, gint expected, gint replacement);
#define g_atomic_pointer_get(at) __atomic_load_n((at), __ATOMIC_SEQ_CST)
#define g_atomic_pointer_set(at, value) __atomic_store_n((at), (value), __ATOMIC_SEQ_CST)
gboolean g_atomic_pointer_compare_and_exchange(volatile void* at, gpointer expected, gpointer replacement);

/* Locks, conditions and thread-private data. */
typedef struct {
    pthread_mutex_t mutex;
} GMutex;
void g_mutex_init(GMutex* mutex);
void g_mutex_clear(GMutex* mutex);
void g_mutex_lock(GMutex* mutex);
void g_mutex_unlock(GMutex* mutex);

typedef struct {
    pthread_mutex_t mutex;
} GRecMutex;
void g_rec_mutex_init(GRecMutex* mutex);
void g_rec_mutex_clear(GRecMutex* mutex);
void g_rec_mutex_lock(GRecMutex* mutex);
void g_rec_mutex_unlock(GRecMutex* mutex);

typedef struct {
    pthread_cond_t cond;
} GCond;
void g_cond_init(GCond* cond);
void g_cond_clear(GCond* cond);
void g_cond_wait(GCond* cond, GMutex* mutex);
void g_cond_signal(GCond* cond);
void g_cond_broadcast(GCond* cond);

/* Zero-filled, it is ready: its key is made at the first use. */
typedef struct {
    gint keyed;
    pthread_key_t key;
} GPrivate;
gpointer g_private_get(GPrivate* slot);
void g_private_set(GPrivate* slot, gpointer value);

/* Threads: where none can start (the browser without isolation), the thread
 * calls fail with an error and FluidSynth goes on without its timer threads. */
typedef struct GThread GThread;
typedef gpointer (*GThreadFunc)(gpointer data);
GThread* g_thread_try_new(const gchar* name, GThreadFunc func, gpointer data, GError** error);
GThread* g_thread_self(void);
gpointer g_thread_join(GThread* thread);
void g_thread_unref(GThread* thread);
#define g_thread_supported() TRUE
#define g_thread_init(vtable) ((void)(vtable))

/* Time. */
gint64 g_get_monotonic_time(void); /* microseconds */
void g_usleep(unsigned long microseconds);

/* Files and strings. */
typedef enum { G_FILE_TEST_IS_REGULAR = 1 << 0, G_FILE_TEST_EXISTS = 1 << 4 } GFileTest;
gboolean g_file_test(const gchar* path, GFileTest test);
/* Splits at spaces and tabs (no quoting: FluidSynth's shell is not used here). */
gboolean g_shell_parse_argv(const gchar* line, gint* count, gchar*** words, GError** error);
void g_strfreev(gchar** words);

#ifdef __cplusplus
}
#endif

#endif
