// The music on Windows: WinMM's MIDI stream on the MIDI mapper, which plays
// the song's stream buffers on the system's General MIDI synthesiser. The
// buffers already hold MIDIEVENT records (delta time, stream id, event word)
// with the event types of MEVT_SHORTMSG, MEVT_TEMPO and MEVT_NOP.
#include <windows.h>
// mmsystem.h needs the types windows.h declares.
#include <mmsystem.h>

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/system_midi_stream.h"

namespace {
static_assert(MidiEventLong == MEVT_F_LONG && MidiEventShortMessage == MEVT_SHORTMSG && MidiEventTempo == MEVT_TEMPO &&
              MidiEventNop == MEVT_NOP);

// WinMM warns that a multimedia call made from its callback can deadlock, so
// the callback only notes the finished buffer and wakes the stream's own
// thread, which reports it to the song (and so queues it again) in the order
// the buffers finished.
class WinmmMidiStream : public MusicStream {
public:
    explicit WinmmMidiStream(MidiCallback callback) : callback_(callback) { InitializeCriticalSection(&finishedLock_); }
    // The stream on the MIDI mapper, its messages sent to this object, and the
    // thread that hands finished buffers on; false when no MIDI device answers.
    bool open() {
        if (!wake_) return false;
        UINT device = MIDI_MAPPER;
        if (midiStreamOpen(&stream_, &device, 1, reinterpret_cast<DWORD_PTR>(&OnMessage),
                           reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION) != MMSYSERR_NOERROR) {
            stream_ = nullptr;
            return false;
        }
        reporter_ = std::thread([this] { reportFinished(); });
        return true;
    }
    // The close order of the song: the reset (the song's StopSong) has handed
    // every buffer back; the thread ends, then each header is unprepared, then
    // the stream closed.
    ~WinmmMidiStream() override {
        if (reporter_.joinable()) {
            {
                const FinishedLock guard(*this);
                ending_ = true;
            }
            SetEvent(wake_);
            reporter_.join();
        }
        if (stream_) {
            for (auto& [buffer, header] : headers_)
                midiOutUnprepareHeader(reinterpret_cast<HMIDIOUT>(stream_), &header, sizeof header);
            midiStreamClose(stream_);
        }
        // Closed, the stream holds none of the song's buffers, whether or not
        // their return was reported.
        for (auto& [buffer, header] : headers_) buffer->flags &= ~MidiBufferQueued;
        if (wake_) CloseHandle(wake_);
        DeleteCriticalSection(&finishedLock_);
    }
    WinmmMidiStream(const WinmmMidiStream&) = delete;
    WinmmMidiStream& operator=(const WinmmMidiStream&) = delete;

    bool setTimeDivision(uint32_t ticksPerQuarter) override {
        // Bit 15 set would be SMPTE frames, which the songs never use.
        if (ticksPerQuarter == 0 || ticksPerQuarter > 0x7FFF) return false;
        MIDIPROPTIMEDIV division{sizeof division, ticksPerQuarter};
        return midiStreamProperty(stream_, reinterpret_cast<BYTE*>(&division), MIDIPROP_SET | MIDIPROP_TIMEDIV) ==
               MMSYSERR_NOERROR;
    }

    // Each buffer gets its header, prepared once, on first queueing; the
    // header's user value leads back to the buffer. Called on the stream's
    // thread too, when a finished buffer goes round again.
    bool queue(MidiBuffer* buffer) override {
        if (buffer->flags & MidiBufferQueued) return false;
        const auto [entry, added] = headers_.try_emplace(buffer);
        MIDIHDR& header = entry->second;
        const HMIDIOUT out = reinterpret_cast<HMIDIOUT>(stream_);
        if (added) {
            header.lpData = reinterpret_cast<LPSTR>(buffer->data);
            header.dwBufferLength = buffer->bufferLength;
            header.dwBytesRecorded = buffer->bytesRecorded;
            header.dwUser = reinterpret_cast<DWORD_PTR>(buffer);
            if (midiOutPrepareHeader(out, &header, sizeof header) != MMSYSERR_NOERROR) {
                headers_.erase(entry);
                return false;
            }
        }
        buffer->flags |= MidiBufferQueued;
        if (midiStreamOut(stream_, &header, sizeof header) != MMSYSERR_NOERROR) {
            buffer->flags &= ~MidiBufferQueued;
            return false;
        }
        return true;
    }

    bool restart() override { return midiStreamRestart(stream_) == MMSYSERR_NOERROR; }
    // Every note off; the queued buffers come back through the callback as
    // done. Taken while no finished buffer is being reported, so none that
    // finished before the song began to stop goes round again after the reset.
    bool reset() override {
        std::lock_guard<std::mutex> guard(reportLock_);
        return midiOutReset(reinterpret_cast<HMIDIOUT>(stream_)) == MMSYSERR_NOERROR;
    }

    // WinMM's callback: MOM_DONE hands back a finished buffer. It only notes
    // the buffer and wakes the thread (a lock and SetEvent are among the calls
    // a callback may make).
    static void CALLBACK OnMessage(HMIDIOUT, UINT message, DWORD_PTR instance, DWORD_PTR first, DWORD_PTR) {
        if (message != MOM_DONE) return;
        auto* self = reinterpret_cast<WinmmMidiStream*>(instance);
        MidiBuffer* buffer = reinterpret_cast<MidiBuffer*>(reinterpret_cast<MIDIHDR*>(first)->dwUser);
        {
            const FinishedLock guard(*self);
            self->finished_.push_back(buffer);
        }
        SetEvent(self->wake_);
    }

private:
    // finishedLock_ held for a scope: a critical section, which the callback may take.
    class FinishedLock {
    public:
        explicit FinishedLock(WinmmMidiStream& stream) : lock_(stream.finishedLock_) { EnterCriticalSection(&lock_); }
        ~FinishedLock() { LeaveCriticalSection(&lock_); }
        FinishedLock(const FinishedLock&) = delete;
        FinishedLock& operator=(const FinishedLock&) = delete;

    private:
        CRITICAL_SECTION& lock_;
    };

    // The stream's thread: each finished buffer, in order, to the song.
    void reportFinished() {
        std::vector<MidiBuffer*> taken;
        for (;;) {
            WaitForSingleObject(wake_, INFINITE);
            {
                const FinishedLock guard(*this);
                if (ending_) return;
                taken.swap(finished_);
            }
            std::lock_guard<std::mutex> guard(reportLock_);
            for (MidiBuffer* buffer : taken) {
                buffer->flags &= ~MidiBufferQueued;
                callback_(MidiBufferDone, buffer);
            }
            taken.clear();
        }
    }

    HMIDISTRM stream_ = nullptr;
    const MidiCallback callback_;
    // Headers by buffer; std::map keeps them in place as others are added.
    std::map<MidiBuffer*, MIDIHDR> headers_;
    // Auto-reset: one wake takes every buffer finished by then.
    const HANDLE wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    CRITICAL_SECTION finishedLock_;       // guards finished_ and ending_
    std::vector<MidiBuffer*> finished_;   // by WinMM's callback, in the order they finished
    bool ending_ = false;
    std::mutex reportLock_;   // held while finished buffers are reported, and over a reset
    std::thread reporter_;
};
}   // namespace

std::unique_ptr<MusicStream> OpenSystemMidiStream(MidiCallback callback) {
    auto stream = std::make_unique<WinmmMidiStream>(callback);
    if (!stream->open()) return nullptr;
    return stream;
}
