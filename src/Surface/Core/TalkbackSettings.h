#pragma once

#include "TVNet/Core/NetObject.h"

class cSwitchLEDUSBDriver;
class cNonVolatileStorageManager;

// The surface's talkback settings.
//
// Not finished: it registers; the talkback settings and their storage come with the
// surface settings.
class cTalkbackSettings : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cTalkbackSettings(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, cNonVolatileStorageManager& storage);
    ~cTalkbackSettings() override;
};
