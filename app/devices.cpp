/*
 * Points three globals at the given devices; outer_ copies the old pointers before Install
 * overwrites them, so nested scopes unwind correctly.
 */
#include "app/devices.h"

namespace {

void Install(const Devices& devices) {
    gameWindow = devices.window;
    dialogHost = devices.dialogs;
    audioOutput = devices.audio;
}

}   // namespace

DevicesInUse::DevicesInUse(const Devices& devices) : outer_{gameWindow, dialogHost, audioOutput} { Install(devices); }

DevicesInUse::~DevicesInUse() { Install(outer_); }
