/* The stand-in's functions (see glib.h). */
#include <glib.h>

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

/* Does nothing for a null pointer or an error already cleared; otherwise it frees the message
   before the record holding it. */
void g_clear_error(GError** error) {
    if (!error || !*error) return;
    free((*error)->message);
    free(*error);
    *error = NULL;
}

/* On failure the builtin writes the value it found into `expected`, which here is only this
   function's copy, so callers learn that the swap failed but not what was there. The FALSE
   argument asks for the strong form, which does not fail while the values match. */
gboolean g_atomic_int_compare_and_exchange(volatile gint* at, gint expected, gint replacement) {
    return __atomic_compare_exchange_n(at, &expected, replacement, FALSE, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
}

gboolean g_atomic_pointer_compare_and_exchange(volatile void* at, gpointer expected, gpointer replacement) {
    return __atomic_compare_exchange_n((gpointer volatile*)at, &expected, replacement, FALSE, __ATOMIC_SEQ_CST,
                                       __ATOMIC_SEQ_CST);
}

void g_mutex_init(GMutex* mutex) { pthread_mutex_init(&mutex->mutex, NULL); }
void g_mutex_clear(GMutex* mutex) { pthread_mutex_destroy(&mutex->mutex); }
void g_mutex_lock(GMutex* mutex) { pthread_mutex_lock(&mutex->mutex); }
void g_mutex_unlock(GMutex* mutex) { pthread_mutex_unlock(&mutex->mutex); }

/* The recursive type lets the owning thread lock again without blocking; each lock then needs its
   own unlock. The attributes matter only during the init call, so they can be destroyed at once. */
void g_rec_mutex_init(GRecMutex* mutex) {
    pthread_mutexattr_t recursive;
    pthread_mutexattr_init(&recursive);
    pthread_mutexattr_settype(&recursive, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&mutex->mutex, &recursive);
    pthread_mutexattr_destroy(&recursive);
}
void g_rec_mutex_clear(GRecMutex* mutex) { pthread_mutex_destroy(&mutex->mutex); }
void g_rec_mutex_lock(GRecMutex* mutex) { pthread_mutex_lock(&mutex->mutex); }
void g_rec_mutex_unlock(GRecMutex* mutex) { pthread_mutex_unlock(&mutex->mutex); }

void g_cond_init(GCond* cond) { pthread_cond_init(&cond->cond, NULL); }
void g_cond_clear(GCond* cond) { pthread_cond_destroy(&cond->cond); }
/* The caller must hold the mutex: it is released during the wait and held again on return. POSIX
   allows waking without a signal, so the awaited condition has to be tested in a loop. */
void g_cond_wait(GCond* cond, GMutex* mutex) { pthread_cond_wait(&cond->cond, &mutex->mutex); }
void g_cond_signal(GCond* cond) { pthread_cond_signal(&cond->cond); }
void g_cond_broadcast(GCond* cond) { pthread_cond_broadcast(&cond->cond); }

static pthread_mutex_t keying = PTHREAD_MUTEX_INITIALIZER;
/* Makes the slot's key on first use. Once `keyed` is seen set, later calls skip the lock, and the
   acquire load guarantees that they also see the key written before it. */
static pthread_key_t KeyOf(GPrivate* slot) {
    if (!__atomic_load_n(&slot->keyed, __ATOMIC_ACQUIRE)) {
        pthread_mutex_lock(&keying);
        /* Looked at again under the lock, since another thread may have made the key between the
           first look and the locking; a second key would hide the values stored under the first. */
        if (!slot->keyed) {
            /* With no destructor given, a thread's value is not freed when the thread ends. */
            pthread_key_create(&slot->key, NULL);
            __atomic_store_n(&slot->keyed, TRUE, __ATOMIC_RELEASE);
        }
        pthread_mutex_unlock(&keying);
    }
    return slot->key;
}
gpointer g_private_get(GPrivate* slot) { return pthread_getspecific(KeyOf(slot)); }
void g_private_set(GPrivate* slot, gpointer value) { pthread_setspecific(KeyOf(slot), value); }

struct GThread {
    pthread_t thread;
    GThreadFunc func;
    gpointer data;
    gpointer result;
    gboolean joinable;
};

/* Each thread's own record, so that g_thread_self names it uniquely. */
static _Thread_local struct GThread threadSelf;
static _Thread_local struct GThread* threadSelfStarted;

static void* RunThread(void* started) {
    struct GThread* thread = started;
    /* Set before the thread's function runs, so that g_thread_self called inside it returns the
       same pointer that g_thread_try_new gave its caller. */
    threadSelfStarted = thread;
    thread->result = thread->func(thread->data);
    return NULL;
}

GThread* g_thread_try_new(const gchar* name, GThreadFunc func, gpointer data, GError** error) {
    (void)name;
    struct GThread* thread = calloc(1, sizeof *thread);
    if (!thread) return NULL;
    thread->func = func;
    thread->data = data;
    thread->joinable = TRUE;
    /* pthread_create returns its error number instead of setting errno, so that number serves as
       both the code and the source of the message. */
    const int failure = pthread_create(&thread->thread, NULL, RunThread, thread);
    if (failure == 0) return thread;
    free(thread);
    if (error) {
        *error = calloc(1, sizeof **error);
        if (*error) {
            (*error)->code = failure;
            (*error)->message = strdup(strerror(failure));
        }
    }
    return NULL;
}

GThread* g_thread_self(void) {
    if (threadSelfStarted) return threadSelfStarted;
    /* Reached by threads not started through g_thread_try_new, such as the main one. Their record
       is thread-local, so it must not be freed or joined. */
    threadSelf.thread = pthread_self();
    return &threadSelf;
}

gpointer g_thread_join(GThread* thread) {
    /* The result may be read only after the thread has ended. The record is freed here, so
       `thread` is invalid afterwards and can be joined only once. */
    pthread_join(thread->thread, NULL);
    gpointer result = thread->result;
    free(thread);
    return result;
}

/* Detaches a started thread: its record then lives as long as the thread does. */
void g_thread_unref(GThread* thread) {
    if (thread && thread->joinable) {
        thread->joinable = FALSE;
        pthread_detach(thread->thread);
    }
}

gint64 g_get_monotonic_time(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    /* Widened before multiplying, so a 32-bit time_t cannot overflow; 3 s and 5000900 ns give
       3005000. */
    return (gint64)now.tv_sec * 1000000 + now.tv_nsec / 1000;
}

void g_usleep(unsigned long microseconds) {
    /* 2500000 microseconds become 2 s and 500000000 ns. An interrupted nanosleep writes the
       remaining time back into `span`, so the loop sleeps only the rest. */
    struct timespec span = {(time_t)(microseconds / 1000000), (long)(microseconds % 1000000) * 1000};
    while (nanosleep(&span, &span) != 0 && errno == EINTR) {
    }
}

gboolean g_file_test(const gchar* path, GFileTest test) {
    struct stat status;
    if (stat(path, &status) != 0) return FALSE;
    /* Either requested test is enough: a directory passes when both flags are given. */
    if ((test & G_FILE_TEST_EXISTS) != 0) return TRUE;
    return (test & G_FILE_TEST_IS_REGULAR) != 0 && S_ISREG(status.st_mode);
}

gboolean g_shell_parse_argv(const gchar* line, gint* count, gchar*** words, GError** error) {
    (void)error;
    const size_t length = strlen(line);
    /* Words need a blank between them, so there are at most (length + 1) / 2, plus the closing
       NULL: "a b" has length 3 and gets 3 slots. calloc's zeros supply that NULL, which g_strfreev
       relies on. */
    gchar** list = calloc(length / 2 + 2, sizeof *list);
    if (!list) return FALSE;
    gint found = 0;
    for (const gchar* at = line; *at;) {
        while (*at == ' ' || *at == '\t') ++at;
        const gchar* end = at;
        while (*end && *end != ' ' && *end != '\t') ++end;
        /* Trailing blanks leave an empty span here, which is not a word. */
        if (end > at) list[found++] = strndup(at, (size_t)(end - at));
        at = end;
    }
    /* A blank line counts as failure and leaves `count` and `words` untouched. */
    if (found == 0) {
        free(list);
        return FALSE;
    }
    if (count) *count = found;
    *words = list;
    return TRUE;
}

void g_strfreev(gchar** words) {
    if (!words) return;
    for (gchar** word = words; *word; ++word) free(*word);
    free(words);
}

#ifdef __EMSCRIPTEN__
/* FluidSynth raises its audio threads' priority with this call, which
 * emscripten's C library lacks without threads; there are no such threads. */
int pthread_setschedparam(pthread_t thread, int policy, const struct sched_param* parameters) {
    (void)thread;
    (void)policy;
    (void)parameters;
    return ENOSYS;
}
#endif
