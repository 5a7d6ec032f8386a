#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/NetObject.h"

// The rack's clock and calendar, kept by its board.
//
// Not finished: it registers on the network and with its board; reading and
// setting the board's clock comes with the date and time service.
class cDateTimeManager : public cNetObject, public cUSBDriverBase
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cDateTimeManager(const char* name, cUSBManager* usbManager);
    ~cDateTimeManager() override;
};
