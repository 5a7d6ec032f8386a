#pragma once

#include "QZTCommon/StoredSettingObject.h"

class cUSBManager;

// The direction of a word clock BNC socket, kept in storage and driven onto a
// port pin as its inverse. The rack and the surface each have one.
class cWordClockBNCController : public cStoredSettingObject<UBYTE>
{
public:
    static constexpr UBYTE STATUS_VERSION = 1;

    cWordClockBNCController(cUSBManager& usbManager, const char* name, UBYTE pin, cNonVolatileStorageManager& storage);
    ~cWordClockBNCController() override;

    bool GetDirection() const { return *mSetting != 0; }
    void SetWordClockBNCDirection();

private:
    static constexpr UWORD FIRST_SENTINEL = 0x15FC;
    static constexpr UWORD SECOND_SENTINEL = 0xCB12;

    void ApplySetting(UBYTE value) override;
    bool IsStatusVersionAccepted(UBYTE version) const override;
    void RecallSetting(UBYTE value) override;

    cUSBManager& mUSBManager;
    UBYTE mPin;
};
