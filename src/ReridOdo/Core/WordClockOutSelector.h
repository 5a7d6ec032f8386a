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
    void ApplySetting(UBYTE rate) override;
    bool IsStatusVersionAccepted(UBYTE version) const override;
    void RecallSetting(UBYTE rate) override;

    cWordClockOutSelectorDriver* mDriver;
};
