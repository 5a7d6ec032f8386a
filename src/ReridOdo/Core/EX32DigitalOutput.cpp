#include "ReridOdo/Core/EX32DigitalOutput.h"

cEX32DigitalOutput::cEX32DigitalOutput(cNonVolatileStorageManager& storage, cDigitalOutputDriverBase* driver,
                                       UWORD number, const char* name)
    // Unlike the inputs, a status of the right version always counts as a change.
    : cEX32DigitalIOSetting(storage, number, name, DEFAULT_SAMPLE_RATE, true), mDriver(driver)
{
    ApplySetting(*mSetting);
}

cEX32DigitalOutput::~cEX32DigitalOutput()
{
    Unregister();
}

eDigitalOutputSampleRate cEX32DigitalOutput::FromUBYTE(UBYTE value) const
{
    return eDigitalOutputSampleRate(value);
}

void cEX32DigitalOutput::DriveSetting()
{
    if (mDriver)
    {
        mDriver->SetSampleRate(GetNumber(), *mSetting);
    }
}
