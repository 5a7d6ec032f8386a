#pragma once

#include "TVNet/Core/NetObject.h"

// The socket type of one I/O port socket.
//
// Not finished: it registers, knows its socket index and keeps a socket type
// per channel (0 until set; tests set them); reading them from the option
// cards and their links come with the option cards.
class cPortBSocketType : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cPortBSocketType(const char* name, UBYTE index);
    ~cPortBSocketType() override;

    static constexpr int NUMBER_OF_CHANNELS = 128;

    UBYTE GetIndex() const { return mIndex; }
    // eInputSocketType of a channel 0-127: 1 digital, 2 and 3 with a mic
    // preamp; 0 for a channel outside the slot.
    UBYTE GetSocketType(int channel) const;
    void SetSocketType(int channel, UBYTE type);

private:
    UBYTE mIndex;
    UBYTE mSocketTypes[NUMBER_OF_CHANNELS] = {};
};
