#pragma once

#include "QZTCommon/QSnakeDriverBase.h"

class cUSBManager;
class cNonVolatileStorageManager;

// The expander link of a unit's own expander port.
//
// Not finished: it keeps its MAC address base only; the link itself comes
// with the expander links.
class cQSnakeDriver : public cQSnakeDriverBase
{
public:
    cQSnakeDriver(cUSBManager* usbManager, const char* name, cNonVolatileStorageManager& storage,
                  unsigned long long macAddress, UBYTE value, bool flag1, bool flag2);

    unsigned long long GetMacAddress() const { return mMacAddress; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    unsigned long long mMacAddress;
    bool mRecallFilter = false;
};
