#include "QZTCommon/PortBPlusQSnakeDriver.h"

cPortBPlusQSnakeDriver::cPortBPlusQSnakeDriver(cUSBManager*, const char* name, cNonVolatileStorageManager&, UBYTE value,
                                               UBYTE port, UWORD firstValue, UWORD secondValue, bool cardFlag,
                                               cPortBSocketType* socketType)
    : cQSnakeDriverBase(name), mValue(value), mPort(port), mFirstValue(firstValue), mSecondValue(secondValue),
      mCardFlag(cardFlag), mSocketType(socketType)
{
}
