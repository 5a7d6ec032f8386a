#pragma once

#include "QZTCommon/StoredSettingBase.h"

class cSwitchLEDUSBDriver;
class cNonVolatileStorageManager;

// Whether the surface's talkback key latches, kept in storage and published on
// its one parameter.
class cTalkbackSettings : public cStoredSettingBase<UBYTE>
{
public:
    static constexpr UWORD P_LATCHING = M_SETTING;
    static constexpr UWORD START_SENTINEL = 21570;
    static constexpr UWORD END_SENTINEL = 21573;

    cTalkbackSettings(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, cNonVolatileStorageManager& storage);
    ~cTalkbackSettings() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    bool GetLatching() const { return *mSetting != 0; }

private:
    void SetTalkBackSwitchLatchingState();

    cSwitchLEDUSBDriver* mSwitchLEDUSBDriver;
};
