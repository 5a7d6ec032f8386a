#pragma once

#include "QZTCommon/QSnakeDriverBase.h"

class cUSBManager;
class cNonVolatileStorageManager;
class cPortBSocketType;

// The expander link over the card in one I/O port.
//
// Not finished: it keeps what it was built with; the link itself comes with
// the expander links.
class cPortBPlusQSnakeDriver : public cQSnakeDriverBase
{
public:
    cPortBPlusQSnakeDriver(cUSBManager* usbManager, const char* name, cNonVolatileStorageManager& storage, UBYTE value,
                           UBYTE port, UWORD firstValue, UWORD secondValue, bool cardFlag,
                           cPortBSocketType* socketType);

    UBYTE GetValue() const { return mValue; }
    UBYTE GetPort() const { return mPort; }
    UWORD GetFirstValue() const { return mFirstValue; }
    UWORD GetSecondValue() const { return mSecondValue; }
    bool GetCardFlag() const { return mCardFlag; }
    cPortBSocketType* GetSocketType() const { return mSocketType; }

private:
    UBYTE mValue;
    UBYTE mPort;
    UWORD mFirstValue;
    UWORD mSecondValue;
    bool mCardFlag;
    cPortBSocketType* mSocketType;
};
