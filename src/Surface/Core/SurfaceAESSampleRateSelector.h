#pragma once

#include "QZTCommon/StoredSettingObject.h"

class cSurfaceAESSampleRateSelectorDriver;

// The sample rate of the surface's AES output.
enum eAESSampleRate : ULONG
{
    AES_SAMPLE_RATE_44K1 = 0,
    AES_SAMPLE_RATE_48K = 1,
    AES_SAMPLE_RATE_96K = 2
};

// "Surface AES Sample Rate": the surface's AES output rate, kept in storage;
// "Surface SRC Bypass" follows it to switch the output's rate converter.
class cSurfaceAESSampleRateSelector : public cStoredSettingObject<ULONG>
{
public:
    static constexpr const char* OBJECT_NAME = "Surface AES Sample Rate";
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr UBYTE OLDEST_STATUS_VERSION = 1;

    cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage, cSurfaceAESSampleRateSelectorDriver* driver);
    ~cSurfaceAESSampleRateSelector() override;

    ULONG GetRate() const { return *mSetting; }

private:
    void ApplySetting(UBYTE rate) override;
    bool IsStatusVersionAccepted(UBYTE version) const override;

    cSurfaceAESSampleRateSelectorDriver* mDriver;
};
