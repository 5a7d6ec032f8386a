#pragma once

#include "TVNet/Core/NetObject.h"

// The socket type of one I/O port socket.
//
// Not finished: it registers and knows its socket index; the socket types it
// keeps and their links come with the option cards.
class cPortBSocketType : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cPortBSocketType(const char* name, UBYTE index);
    ~cPortBSocketType() override;

    UBYTE GetIndex() const { return mIndex; }

private:
    UBYTE mIndex;
};
