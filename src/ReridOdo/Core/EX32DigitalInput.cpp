#include "ReridOdo/Core/EX32DigitalInput.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/DigitalInputDriverBase.h"

cEX32DigitalInput::cEX32DigitalInput(cNonVolatileStorageManager& storage, cDigitalInputDriverBase* driver, UWORD number,
                                     const char* name)
    : cEX32DigitalIOSetting(storage, number, name, 0, false), mDriver(driver)
{
    ApplySetting(BoolToUBYTE(*mSetting != 0));
}

cEX32DigitalInput::~cEX32DigitalInput()
{
    Unregister();
}

UBYTE cEX32DigitalInput::FromUBYTE(UBYTE value) const
{
    return BoolToUBYTE(UBYTEToBool(value));
}

void cEX32DigitalInput::DriveSetting()
{
    if (mDriver)
    {
        mDriver->SetSRCBypass(GetNumber(), GetSRCBypass());
    }
}
