// midimap.dll for the music tests, never shipped: Wine's winmm loads a DLL of
// this name beside the program as its MIDI mapper (WINEDLLOVERRIDES=midimap=n)
// when there is no MIDI device, and this one takes every call the game's MIDI
// stream makes of the device and writes it, with its time, to the file that
// ZORVEX_MIDI_CAPTURE names: one line "MICROSECONDS CALL [HEX]" each, where
// CALL is open, prepare, data (a short message, HEX its bytes with the status
// in the low byte), long, reset, unprepare or close.
#include <windows.h>
// mmsystem.h and mmddk.h need the types windows.h declares.
#include <mmsystem.h>
// mmsystem.h first: mmddk.h uses its types.
#include <mmddk.h>
#include <mmreg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// winmm's own, which its headers here leave out.
extern "C" BOOL WINAPI DriverCallback(DWORD_PTR callback, DWORD flags, HDRVR device, DWORD message, DWORD_PTR user,
                                      DWORD_PTR first, DWORD_PTR second);

namespace {
CRITICAL_SECTION lock;
HANDLE capture = INVALID_HANDLE_VALUE;
LARGE_INTEGER frequency;
MIDIOPENDESC opened;
DWORD openFlags = 0;

void Write(const char* call, const char* detail = "") {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%lld %s%s%s\n",
                                     static_cast<long long>(now.QuadPart * 1000000 / frequency.QuadPart), call,
                                     *detail ? " " : "", detail);
    EnterCriticalSection(&lock);
    if (capture == INVALID_HANDLE_VALUE)
        if (const char* path = std::getenv("ZORVEX_MIDI_CAPTURE"))
            capture = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (capture != INVALID_HANDLE_VALUE) WriteFile(capture, line, static_cast<DWORD>(length), &written, nullptr);
    LeaveCriticalSection(&lock);
}

void Notify(UINT message, DWORD_PTR parameter) {
    DriverCallback(opened.dwCallback, HIWORD(openFlags), reinterpret_cast<HDRVR>(opened.hMidi), message,
                   opened.dwInstance, parameter, 0);
}
}   // namespace

extern "C" {
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        InitializeCriticalSection(&lock);
        QueryPerformanceFrequency(&frequency);
    }
    return TRUE;
}

LRESULT CALLBACK DriverProc(DWORD_PTR, HDRVR driver, UINT message, LPARAM first, LPARAM second) {
    switch (message) {
    case DRV_LOAD:
    case DRV_FREE:
    case DRV_OPEN:
    case DRV_CLOSE:
    case DRV_ENABLE:
    case DRV_DISABLE: return 1;
    case DRV_QUERYCONFIGURE: return 0;
    default: return DefDriverProc(0, driver, message, first, second);
    }
}

DWORD WINAPI modMessage(UINT, UINT message, DWORD_PTR, DWORD_PTR first, DWORD_PTR second) {
    char hex[16];
    switch (message) {
    case DRVM_INIT:
    case DRVM_EXIT: return MMSYSERR_NOERROR;
    case MODM_GETNUMDEVS: return 1;
    case MODM_GETDEVCAPS: {
        MIDIOUTCAPSW caps{};
        caps.wMid = MM_UNMAPPED;
        caps.wPid = MM_MIDI_MAPPER;
        lstrcpynW(caps.szPname, L"Zorvex MIDI capture", MAXPNAMELEN);
        caps.wTechnology = MOD_MIDIPORT;
        caps.wChannelMask = 0xFFFF;
        std::memcpy(reinterpret_cast<void*>(first), &caps, second < sizeof caps ? second : sizeof caps);
        return MMSYSERR_NOERROR;
    }
    case MODM_OPEN:
        opened = *reinterpret_cast<const MIDIOPENDESC*>(first);
        openFlags = static_cast<DWORD>(second);
        Write("open");
        Notify(MOM_OPEN, 0);
        return MMSYSERR_NOERROR;
    case MODM_CLOSE:
        Write("close");
        Notify(MOM_CLOSE, 0);
        return MMSYSERR_NOERROR;
    // The stream prepares its buffers through the device, which must answer itself.
    case MODM_PREPARE:
        reinterpret_cast<MIDIHDR*>(first)->dwFlags |= MHDR_PREPARED;
        Write("prepare");
        return MMSYSERR_NOERROR;
    case MODM_UNPREPARE:
        reinterpret_cast<MIDIHDR*>(first)->dwFlags &= ~MHDR_PREPARED;
        Write("unprepare");
        return MMSYSERR_NOERROR;
    case MODM_DATA:
        std::snprintf(hex, sizeof hex, "%06lx", static_cast<unsigned long>(first & 0xFFFFFF));
        Write("data", hex);
        return MMSYSERR_NOERROR;
    case MODM_LONGDATA: {
        auto* header = reinterpret_cast<MIDIHDR*>(first);
        header->dwFlags = (header->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
        Write("long");
        Notify(MOM_DONE, first);
        return MMSYSERR_NOERROR;
    }
    case MODM_RESET: Write("reset"); return MMSYSERR_NOERROR;
    default: return MMSYSERR_NOTSUPPORTED;
    }
}
}
