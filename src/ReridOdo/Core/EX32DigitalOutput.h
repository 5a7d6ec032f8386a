#pragma once

#include "ReridOdo/Core/DigitalOutputDriverBase.h"
#include "ReridOdo/Core/EX32DigitalIOSetting.h"

// The sample rate of one digital output pair. It keeps the setting, reports
// it to scenes and hands it to the driver that owns it. A rate outside the
// four is kept and passed on as it came; the link sends 0 for it.
class cEX32DigitalOutput : public cEX32DigitalIOSetting<eDigitalOutputSampleRate>
{
public:
    static constexpr UWORD M_SAMPLE_RATE = M_SETTING;
    static constexpr eDigitalOutputSampleRate DEFAULT_SAMPLE_RATE = DIGITAL_OUTPUT_SAMPLE_RATE_96K;

    cEX32DigitalOutput(cNonVolatileStorageManager& storage, cDigitalOutputDriverBase* driver, UWORD number,
                       const char* name);
    ~cEX32DigitalOutput() override;

    eDigitalOutputSampleRate GetSampleRate() const { return *mSetting; }

private:
    eDigitalOutputSampleRate FromUBYTE(UBYTE value) const override;
    void DriveSetting() override;

    cDigitalOutputDriverBase* mDriver;
};
