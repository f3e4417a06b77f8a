#pragma once

// The play directory in the browser: a folder of the in-memory file system
// that the page fills from IndexedDB before the game starts (see
// game_start.js). Each save is written through to IndexedDB at once.

// Writes the play directory's files to IndexedDB and waits, handing the
// browser its frames meanwhile, until IndexedDB has taken them. False, with
// the reason on stderr, when it did not.
bool PersistPlayDirectory();
// Reads the play directory afresh from IndexedDB, where the game in another
// tab may have saved since, and waits until it is in.
bool RefreshPlayDirectory();
