// The music on Windows: WinMM's MIDI stream on the MIDI mapper, which plays
// the song's stream buffers on the system's General MIDI synthesiser. The
// buffers already hold MIDIEVENT records (delta time, stream id, event word)
// with the event types of MEVT_SHORTMSG, MEVT_TEMPO and MEVT_NOP.
#include <windows.h>
// mmsystem.h needs the types windows.h declares.
#include <mmsystem.h>

#include <map>

#include "platform/system_midi_stream.h"

namespace {
static_assert(MidiEventLong == MEVT_F_LONG && MidiEventShortMessage == MEVT_SHORTMSG && MidiEventTempo == MEVT_TEMPO &&
              MidiEventNop == MEVT_NOP);

class WinmmMidiStream : public MusicStream {
public:
    explicit WinmmMidiStream(MidiCallback callback) : callback_(callback) {}
    // The stream on the MIDI mapper, its messages sent to this object; false
    // when no MIDI device answers.
    bool open() {
        UINT device = MIDI_MAPPER;
        return midiStreamOpen(&stream_, &device, 1, reinterpret_cast<DWORD_PTR>(&OnMessage),
                              reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION) == MMSYSERR_NOERROR;
    }
    // The close order of the song: the reset (the song's StopSong) has handed
    // every buffer back; then each header is unprepared, then the stream closed.
    ~WinmmMidiStream() override {
        if (!stream_) return;
        for (auto& [buffer, header] : headers_)
            midiOutUnprepareHeader(reinterpret_cast<HMIDIOUT>(stream_), &header, sizeof header);
        midiStreamClose(stream_);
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
    // header's user value leads back to the buffer. Called on the callback's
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
    // Every note off; the queued buffers come back through the callback as done.
    bool reset() override { return midiOutReset(reinterpret_cast<HMIDIOUT>(stream_)) == MMSYSERR_NOERROR; }

    // WinMM's callback: MOM_DONE hands back a finished buffer.
    static void CALLBACK OnMessage(HMIDIOUT, UINT message, DWORD_PTR instance, DWORD_PTR first, DWORD_PTR) {
        if (message != MOM_DONE) return;
        auto* self = reinterpret_cast<WinmmMidiStream*>(instance);
        MidiBuffer* buffer = reinterpret_cast<MidiBuffer*>(reinterpret_cast<MIDIHDR*>(first)->dwUser);
        buffer->flags &= ~MidiBufferQueued;
        self->callback_(MidiBufferDone, buffer);
    }

private:
    HMIDISTRM stream_ = nullptr;
    const MidiCallback callback_;
    // Headers by buffer; std::map keeps them in place as others are added.
    std::map<MidiBuffer*, MIDIHDR> headers_;
};
}   // namespace

std::unique_ptr<MusicStream> OpenSystemMidiStream(MidiCallback callback) {
    auto stream = std::make_unique<WinmmMidiStream>(callback);
    if (!stream->open()) return nullptr;
    return stream;
}
