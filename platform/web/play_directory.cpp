#include "platform/web/play_directory.h"

#include <emscripten.h>

#include <cstdio>

namespace {
// Starts FS.syncfs in the direction asked; Module.zorvexSync holds 0 while it
// runs, then 1 (done) or 2 (failed).
// clang-format off
EM_JS(void, StartSync, (int fromIndexedDb), {
    Module.zorvexSync = 0;
    FS.syncfs(!!fromIndexedDb, function(error) {
        Module.zorvexSync = error ? 2 : 1;
        if (error) console.error('zorvex: IndexedDB: ' + error);
    });
});
// clang-format on
EM_JS(int, SyncState, (), { return Module.zorvexSync; });

bool Sync(bool fromIndexedDb) {
    StartSync(fromIndexedDb ? 1 : 0);
    while (SyncState() == 0) emscripten_sleep(1);
    if (SyncState() == 1) return true;
    std::fprintf(stderr, "zorvex: the browser's storage (IndexedDB) %s\n",
                 fromIndexedDb ? "could not be read" : "did not take the save");
    return false;
}
}   // namespace

bool PersistPlayDirectory() { return Sync(false); }
bool RefreshPlayDirectory() { return Sync(true); }
