#pragma once

#include "TVNet/Core/TVNetTypes.h"

// A MIDI port: where a MIDI manager reads its bytes from and writes the bytes
// nobody on this unit consumed. An implementation must be safe against its own
// I/O thread; the manager calls it from the dispatcher thread.
class cAbstractMIDISendReceiver
{
public:
    static constexpr UWORD MAX_BYTES_PER_READ = 1024;

    virtual ~cAbstractMIDISendReceiver() = default;
    // Moves up to MAX_BYTES_PER_READ received bytes, oldest first, into the
    // buffer; the count, 0 when nothing waits.
    virtual UWORD GetData(UBYTE* buffer) = 0;
    virtual void SendData(UBYTE* data, UWORD length) = 0;
};
