#pragma once

#include "TVNet/Core/NetObject.h"

class cUSBManager;
class cNonVolatileStorageManager;

// The direction of a word clock BNC socket, kept in storage and driven onto a
// port pin as its inverse. The rack and the surface each have one.
//
// Not finished: the direction is stored and driven at construction; its
// messages and status come with the clock hardware services.
class cWordClockBNCController : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cWordClockBNCController(cUSBManager& usbManager, const char* name, UBYTE pin, cNonVolatileStorageManager& storage);
    ~cWordClockBNCController() override;

    bool GetDirection() const { return *mDirection != 0; }
    void SetWordClockBNCDirection();

private:
    cUSBManager& mUSBManager;
    UBYTE mPin;
    UWORD* mFirstSentinel;
    UBYTE* mDirection;
    UWORD* mSecondSentinel;
};
