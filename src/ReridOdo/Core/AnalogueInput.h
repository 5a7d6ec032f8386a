#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// One analogue input's gain, pad and phantom power.
//
// Not finished: registers under its name and keeps its stored block's place;
// the settings, tracking and the driver writes come with the mic preamps.
class cAnalogueInput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 6;

    cAnalogueInput(cNonVolatileStorageManager& storage, const char* name);
    ~cAnalogueInput() override;
};
