#pragma once

#include "TVNet/Core/ContinuousControllerDriver.h"

#include <QString>

class cMotorFaderUSBDriver;

// One motor fader of a bank: a level on the object network sets its target position.
class cMotorFaderDriver : public cContinuousControllerDriver
{
public:
    // stripNumber is 1-based across the surface.
    cMotorFaderDriver(cMotorFaderUSBDriver* usbDriver, UBYTE faderIndex, int stripNumber);

    // A motor fader never reports a touch here.
    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;

    static QString Name(int stripNumber);

private:
    cMotorFaderUSBDriver* mUSBDriver;
    UBYTE mFaderIndex;
};
