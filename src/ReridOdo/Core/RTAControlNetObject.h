#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The two real-time analysers' controls, offered to the views.
//
// Not finished: registers under its name and keeps its stored block's place;
// the controls and the meter data processing come with the RTA.
class cRTAControlNetObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 37;

    cRTAControlNetObject(const char* name, cNonVolatileStorageManager& storage);
    ~cRTAControlNetObject() override;
};
