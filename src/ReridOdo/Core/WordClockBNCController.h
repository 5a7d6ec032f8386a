#pragma once

#include "TVNet/Core/NetObject.h"

class cUSBManager;
class cNonVolatileStorageManager;

// The direction of a word clock BNC socket, kept in storage and driven onto a
// port pin as its inverse. The rack and the surface each have one.
class cWordClockBNCController : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UBYTE STATUS_VERSION = 1;

    cWordClockBNCController(cUSBManager& usbManager, const char* name, UBYTE pin, cNonVolatileStorageManager& storage);
    ~cWordClockBNCController() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void GetStatus(const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);

    bool GetDirection() const { return *mDirection != 0; }
    void SetWordClockBNCDirection();

private:
    void ApplyDirection(UBYTE value);

    cUSBManager& mUSBManager;
    UBYTE mPin;
    UWORD* mFirstSentinel;
    UBYTE* mDirection;
    UWORD* mSecondSentinel;
};
