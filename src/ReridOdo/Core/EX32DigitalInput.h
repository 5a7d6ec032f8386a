#pragma once

#include "ReridOdo/Core/EX32DigitalIOSetting.h"

class cDigitalInputDriverBase;

// The sample-rate converter bypass of one digital input pair. It keeps the
// setting, reports it to scenes and hands it to the driver that owns it.
class cEX32DigitalInput : public cEX32DigitalIOSetting<UBYTE>
{
public:
    static constexpr UWORD M_SRC_BYPASS = M_SETTING;

    cEX32DigitalInput(cNonVolatileStorageManager& storage, cDigitalInputDriverBase* driver, UWORD number,
                      const char* name);
    ~cEX32DigitalInput() override;

    bool GetSRCBypass() const { return *mSetting != 0; }

private:
    UBYTE FromUBYTE(UBYTE value) const override;
    void DriveSetting() override;

    cDigitalInputDriverBase* mDriver;
};
