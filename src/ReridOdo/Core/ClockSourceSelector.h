#pragma once

#include "QZTCommon/StoredSettingObject.h"

class cClockSourceSelectorDriver;

// "Audio Clock Source": the clock source the user picked, kept in storage and
// applied to the rack's clock select pins through the driver.
class cClockSourceSelector : public cStoredSettingObject<ULONG>
{
public:
    static constexpr const char* OBJECT_NAME = "Audio Clock Source";
    static constexpr UBYTE STATUS_VERSION = 1;

    cClockSourceSelector(cNonVolatileStorageManager& storage, cClockSourceSelectorDriver* driver);
    ~cClockSourceSelector() override;

    ULONG GetClockSource() const { return *mSetting; }

private:
    static constexpr UWORD FIRST_SENTINEL = 0x5A39;
    static constexpr UWORD SECOND_SENTINEL = 0xBB0D;

    void ApplySetting(UBYTE source) override;
    bool IsStatusVersionAccepted(UBYTE version) const override;

    cClockSourceSelectorDriver* mDriver;
};
