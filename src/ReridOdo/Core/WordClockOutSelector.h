#pragma once

#include "QZTCommon/StoredSettingObject.h"

class cWordClockOutSelectorDriver;

// "Word Clock Out": the rate of the word clock outputs of the rack and the
// surface, kept in storage; the surface follows it through a link.
class cWordClockOutSelector : public cStoredSettingObject<ULONG>
{
public:
    static constexpr const char* OBJECT_NAME = "Word Clock Out";
    static constexpr UBYTE STATUS_VERSION = 1;

    cWordClockOutSelector(cNonVolatileStorageManager& storage, cWordClockOutSelectorDriver* driver);
    ~cWordClockOutSelector() override;

    ULONG GetRate() const { return *mSetting; }

private:
    static constexpr UWORD FIRST_SENTINEL = 0x3669;
    static constexpr UWORD SECOND_SENTINEL = 0xDC3F;

    void ApplySetting(UBYTE rate) override;
    bool IsStatusVersionAccepted(UBYTE version) const override;
    void RecallSetting(UBYTE rate) override;

    cWordClockOutSelectorDriver* mDriver;
};
